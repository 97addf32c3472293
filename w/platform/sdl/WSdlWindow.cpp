#include "w/platform/sdl/WSdlWindow.h"

#include "w/media/WBitmap.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/window/WCanvas.h"

WSdlWindow::~WSdlWindow() {
    display_.Forget(SDL_GetWindowID(window_));
    SDL_DestroyWindow(window_);
}

void WSdlWindow::SetTitle(const WString& title) {
    SDL_SetWindowTitle(window_, title.ToUtf8().c_str());
}

void WSdlWindow::SetBounds(const WRect& bounds) {
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void WSdlWindow::SetVisible(bool visible) {
    if (visible) {
        SDL_ShowWindow(window_);
    } else {
        SDL_HideWindow(window_);
    }
}

void WSdlWindow::Raise() {
    SDL_RaiseWindow(window_);
}

// SDL takes one icon; it scales it for the title bar and the task switcher itself.
void WSdlWindow::SetIcons(const WBitmap& large, const WBitmap&) {
    if (large.IsEmpty())
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(large.GetPixels()), large.GetWidth(), large.GetHeight(), 32,
        large.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void WSdlWindow::Present(const WCanvas& canvas, const WRect& dirty) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || canvas.Width() <= 0 || canvas.Height() <= 0)
        return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(canvas.Pixels()), canvas.Width(), canvas.Height(), 32,
        canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!source)
        return;
    SDL_Rect rect = {dirty.x, dirty.y, dirty.w, dirty.h};
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, &rect, target, &rect);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}
