#pragma once

#include <SDL.h>

#include <memory>

#include "w/platform/x11/WX11Image.h"
#include "w/window/WDisplay.h"

class WSdlDisplay;

class WSdlWindow final : public WNativeWindow {
  public:
    WSdlWindow(WSdlDisplay& display, SDL_Window* window) : display_(display), window_(window) {}
    ~WSdlWindow() override;
    WSdlWindow(const WSdlWindow&) = delete;
    WSdlWindow& operator=(const WSdlWindow&) = delete;

    void SetTitle(const WString& title) override;
    void SetBounds(const WRect& bounds) override;
    void SetVisible(bool visible) override;
    void Raise() override;
    void SetOwner(WNativeWindow& owner) override;
    void SetIcons(const WBitmap& large, const WBitmap& small) override;
    WPixelSpan Framebuffer() override;
    void Present(const WCanvas& canvas, std::span<const WRect> dirty) override;

  private:
    WSdlDisplay& display_;
    SDL_Window* window_;
    // Where SDL has no framebuffer for the screen's format.
    std::unique_ptr<WX11Image> x11Image_;
};
