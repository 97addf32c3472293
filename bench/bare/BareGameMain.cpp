// The memory yardstick: bare SDL, SDL_ttf and libjpeg doing what the game does with the
// same windows, pictures, texts and sounds, so that a benchmark can drive both alike.
// The splash (350 x 400, its shot and cry) waits for a click; then a window of the start
// window's size and title with its texts and pictures waits for a click on its Start
// button's place; then a borderless black window covers the screen with the score, the
// time and the key help, and shows a figure at a random place every 1.5 s, greeting it
// with a sound. A click on the figure fires the weapon's sound and the cry; the right
// button changes the weapon. It ends when it is asked to.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdlib>

#include "bench/bare/BareJob.h"

namespace {
constexpr int kStartW = 539;
constexpr int kStartH = 382;
// The Start button's rectangle in the start window: 70, 165, 45 x 13 dialog units.
constexpr SDL_Rect kStart{105, 268, 68, 21};

void Splash() {
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 350,
                                          400, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (SDL_Surface* picture = bare::DecodeJpeg("SPLASH", surface)) {
        SDL_BlitSurface(picture, nullptr, surface, nullptr);
        SDL_FreeSurface(picture);
    }
    SDL_UpdateWindowSurface(window);
    SDL_Delay(750);
    bare::PlaySound("PENG");
    SDL_Delay(500);
    bare::PlaySound("AUA");
    bare::WaitForClick();
    SDL_DestroyWindow(window);
}

void StartWindow() {
    SDL_Window* window = SDL_CreateWindow("Kobalwig | der Tolpo-Shooter", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kStartW, kStartH, 0);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 192, 192, 192));
    TTF_Font* regular = bare::OpenFont(10, false);
    TTF_Font* bold = bare::OpenFont(10, true);
    bare::DrawTexts(
        surface, regular, 20, 25,
        {"Spiel-Einstellungen", "Glumm erscheint mit einer Wahrscheinlichkeit von...", "80%", "50%",
         "20%", "Glumm verschwindet...", "schnell", "langsam", "300", "Glumm bleibt",
         "Sekunden im Spiel...", "90", "Glumm Optimuffke will es wissen (nur f\xC3\xBCr Profis)",
         "Die 24 Stunden von Le Muffke", "Start", "Highscore", "Beenden",
         "Abschie\xC3\x9F"
         "en!",
         "Nicht abschie\xC3\x9F"
         "en!"});
    bare::DrawTexts(surface, bold, 300, 25, {"Credits", "Regie:", "Special FX:"});
    bare::DrawTexts(
        surface, regular, 300, 70,
        {"Wirre Weste!", "Flux | www.pixelmuehle.example", "(Version 1.2  |  15.09.2006)"});
    constexpr std::array<const char*, 3> pictures{"H3", "S3", "ZUB"};
    int x = 10;
    for (const char* name : pictures) {
        if (SDL_Surface* picture = bare::DecodeJpeg(name, surface)) {
            SDL_Rect at{x, 300, picture->w, picture->h};
            SDL_BlitSurface(picture, nullptr, surface, &at);
            x += picture->w + 10;
            SDL_FreeSurface(picture);
        }
    }
    SDL_UpdateWindowSurface(window);
    for (int cx = 0, cy = 0; bare::WaitForClick(&cx, &cy);) {
        const SDL_Point at{cx, cy};
        if (SDL_PointInRect(&at, &kStart))
            break;
    }
    TTF_CloseFont(regular);
    TTF_CloseFont(bold);
    SDL_HideWindow(window);
}

struct Field {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    std::array<SDL_Surface*, 6> figures{};
    SDL_Rect shown{};
    int weapon = 0;
};

void Draw(Field& field, int figure) {
    SDL_FillRect(field.surface, nullptr, 0);
    if (figure >= 0) {
        SDL_Surface* picture = field.figures[static_cast<std::size_t>(figure)];
        field.shown = {std::rand() % (field.surface->w - picture->w),
                       std::rand() % (field.surface->h - picture->h), picture->w, picture->h};
        SDL_BlitSurface(picture, nullptr, field.surface, &field.shown);
    } else {
        field.shown = {};
    }
    SDL_UpdateWindowSurface(field.window);
}

void Play(Field& field) {
    constexpr std::array<const char*, 3> greetings{"BUH", "HALLO", "KUCK"};
    constexpr std::array<const char*, 3> weapons{"PENG", "BUMM", "FORT"};
    Uint32 next = SDL_GetTicks() + 1500;
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, 10)) {
            if (SDL_TICKS_PASSED(SDL_GetTicks(), next)) {
                const int figure = std::rand() % 6;
                Draw(field, figure);
                bare::PlaySound(greetings[static_cast<std::size_t>(std::rand() % 3)]);
                next = SDL_GetTicks() + 1500;
            }
            continue;
        }
        if (event.type == SDL_QUIT) {
            SDL_PushEvent(&event);
            return;
        }
        if (event.type != SDL_MOUSEBUTTONDOWN)
            continue;
        if (event.button.button == SDL_BUTTON_RIGHT) {
            field.weapon = (field.weapon + 1) % 3;
            bare::PlaySound("WAFFE");
            continue;
        }
        const SDL_Point at{event.button.x, event.button.y};
        if (SDL_PointInRect(&at, &field.shown)) {
            bare::PlaySound(weapons[static_cast<std::size_t>(field.weapon)]);
            bare::PlaySound(std::rand() % 2 ? "AUA" : "AHH");
            Draw(field, -1);
        }
    }
}

void PlayingField() {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    Field field;
    field.window =
        SDL_CreateWindow("", screen.x, screen.y, screen.w, screen.h, SDL_WINDOW_BORDERLESS);
    field.surface = SDL_GetWindowSurface(field.window);
    constexpr std::array<const char*, 6> names{"H1", "S1", "H2", "S2", "H3", "S3"};
    for (std::size_t i = 0; i < names.size(); ++i)
        field.figures[i] = bare::DecodeJpeg(names[i], field.surface);
    TTF_Font* font = bare::OpenFont(15, false);
    SDL_FillRect(field.surface, nullptr, 0);
    bare::DrawTexts(field.surface, font, 20, 20, {"90", "0 Punkte", "+3 Sekunden"});
    bare::DrawTexts(field.surface, font, screen.w / 4, screen.h / 2,
                    {"linke Taste: schie\xC3\x9F"
                     "en  |  rechte Taste: Waffe wechseln  |  Escape: beenden"});
    SDL_UpdateWindowSurface(field.window);
    Play(field);
    TTF_CloseFont(font);
    for (SDL_Surface* figure : field.figures)
        SDL_FreeSurface(figure);
    SDL_DestroyWindow(field.window);
}
}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Or X11 drops a click that comes just as a window gets the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0)
        return 1;
    Splash();
    if (!SDL_QuitRequested())
        StartWindow();
    if (!SDL_QuitRequested())
        PlayingField();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
