// The process start: what the system did before calling the program's entry function.
#define SDL_MAIN_HANDLED
#include <cstdio>
#include <cstring>

#include "w/app/WWinMain.h"
#include "w/platform/sdl/WSdlSystem.h"

int main(int argc, char** argv) {
    if (const auto answered = WinAnswerArguments({argv + 1, static_cast<std::size_t>(argc - 1)}))
        return *answered;
    WSdlSystem system;
    if (!system.Display()) {
        // The exit code of a start window that cannot be created, and one line saying
        // why: with no screen there is nothing else to tell the player with.
        const char* slash = argv[0] != nullptr ? std::strrchr(argv[0], '/') : nullptr;
        const char* name = slash != nullptr ? slash + 1 : argv[0] != nullptr ? argv[0] : "";
        std::fprintf(stderr, "%s: %s\n", name, system.WhyNoDisplay().c_str());
        return -1;
    }
    char commandLine[] = "";
    return WinMain(&system, nullptr, commandLine, 1);
}
