// The benchmark's yardstick for the start-up: SDL alone opens one borderless window of
// the splash's size in the middle of the screen, fills it and waits until it is asked
// to end. It lives with the other bare-SDL yardsticks, the one place outside the
// platform part that may include SDL.
#define SDL_MAIN_HANDLED
#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 350,
                                          400, SDL_WINDOW_BORDERLESS);
    if (!window)
        return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 0, 60));
    SDL_UpdateWindowSurface(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
