#pragma once

#include <SDL.h>

#include <memory>

#include "w/platform/sdl/WSdlTextureTarget.h"
#include "w/platform/x11/WX11Image.h"
#include "w/window/WDisplay.h"

class WSdlDisplay;

class WSdlWindow final : public WNativeWindow {
  public:
    WSdlWindow(WSdlDisplay& display, SDL_Window* window, const WWindowKind& kind)
        : display_(display), window_(window), kind_(kind) {}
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
    void Show();
    void Hide();
    // A Wayland compositor learns only from the shown window what it is: its parent and
    // a size that cannot change, which tiling compositors float, over the parent.
    void DescribeToWayland();
    void SettleBeforeHiding();
    // Size limits of a Wayland window, loosened while its size changes or it is hidden.
    void FixSize(bool fixed);

    WSdlDisplay& display_;
    SDL_Window* window_;
    WWindowKind kind_;
    // SDL's id of the window that owns this one, 0 for none: looked up when needed, as
    // the owner may go first.
    Uint32 ownerId_ = 0;
    std::unique_ptr<WSdlTextureTarget> texture_;
    // Where SDL has no framebuffer for the screen's format.
    std::unique_ptr<WX11Image> x11Image_;
};
