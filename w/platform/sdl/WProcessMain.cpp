// The process start: what the system did before calling the program's entry function.
#define SDL_MAIN_HANDLED
#include "w/app/WWinMain.h"
#include "w/platform/sdl/WSdlSystem.h"

int main(int, char**) {
    WSdlSystem system;
    char commandLine[] = "";
    return WinMain(&system, nullptr, commandLine, 1);
}
