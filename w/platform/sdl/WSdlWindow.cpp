#include "w/platform/sdl/WSdlWindow.h"

#include <vector>

#include "w/media/WBitmap.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlNativeHandles.h"
#include "w/platform/sdl/WSdlPixelCopy.h"
#include "w/platform/wayland/WWaylandConnection.h"
#include "w/platform/x11/WX11Image.h"
#include "w/window/WCanvas.h"

namespace {
// No upper limit, as far as SDL can say it: it takes no 0.
constexpr int kUnlimited = 1 << 15;
}  // namespace

WSdlWindow::~WSdlWindow() {
    texture_.reset();
    display_.KeepUserTime(window_);
    display_.Forget(SDL_GetWindowID(window_));
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)
        SettleBeforeHiding();
    SDL_DestroyWindow(window_);
}

void WSdlWindow::SetTitle(const WString& title) {
    SDL_SetWindowTitle(window_, title.ToUtf8().c_str());
}

void WSdlWindow::SetBounds(const WRect& logical) {
    const WRect bounds = display_.WindowUnits().ToDevice(logical);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    // A size request drops SDL's framebuffer and what was painted into it: ask only for
    // a real change.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == bounds.w && h == bounds.h)
        return;
    const bool shown = (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0;
    FixSize(false);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    FixSize(shown);
}

void WSdlWindow::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void WSdlWindow::Show() {
    display_.HandOnUserTime(window_);
    SDL_ShowWindow(window_);
    if (WSdlDisplay::IsWayland())
        DescribeToWayland();
    if (display_.DrawsThroughTexture()) {
        if (!texture_)
            texture_ = WSdlTextureTarget::For(window_);
        if (!texture_)
            WSdlDisplay::EndWithoutSurface();
        return;
    }
    // X11 screens SDL has no framebuffer for get their pixels put as images; Wayland
    // has no other way.
    if (!SDL_GetWindowSurface(window_) &&
        (WSdlDisplay::IsWayland() || !WX11Image::HasTrueColours(WSdlX11WindowOf(window_))))
        WSdlDisplay::EndWithoutSurface();
}

void WSdlWindow::Hide() {
    display_.KeepUserTime(window_);
    SettleBeforeHiding();
    SDL_HideWindow(window_);
    // A hidden window's framebuffer is not needed (the layer paints a window when it
    // shows it, at the bounds it gives it then), but SDL 2.26 frees one only for
    // another: the start window's would hold 0.8 MB through every game.
    FixSize(false);
    SDL_SetWindowSize(window_, 1, 1);
    if (texture_)
        texture_->Drop();
    else
        SDL_GetWindowSurface(window_);
}

// SDL activates a raised window only when the compositor has answered its request for a
// token, and then with the surface even if the window has lost its role meanwhile: sway
// 1.7 dies of that. The answer is taken while the window still has it.
void WSdlWindow::SettleBeforeHiding() {
    WWaylandRoundTrip(WSdlWaylandDisplayOf(window_));
}

void WSdlWindow::DescribeToWayland() {
    // SDL forgets the parent with the hidden window's role, and takes it only from a
    // shown window and for a shown parent.
    if (SDL_Window* owner = ownerId_ ? SDL_GetWindowFromID(ownerId_) : nullptr;
        owner && (SDL_GetWindowFlags(owner) & SDL_WINDOW_SHOWN))
        SDL_SetWindowModalFor(window_, owner);
    FixSize(true);
}

void WSdlWindow::FixSize(bool fixed) {
    if (!WSdlDisplay::IsWayland() || kind_.frame == WFrameKind::FullScreen)
        return;
    if (!fixed) {
        SDL_SetWindowMinimumSize(window_, 1, 1);
        SDL_SetWindowMaximumSize(window_, kUnlimited, kUnlimited);
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_SetWindowMinimumSize(window_, w, h);
    SDL_SetWindowMaximumSize(window_, w, h);
}

void WSdlWindow::Raise() {
    SDL_RaiseWindow(window_);
    // Without a window manager nobody hands the keyboard back to a window that comes to
    // the front again when the dialog over it has gone.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN)
        display_.GiveFocus(window_);
}

void WSdlWindow::SetOwner(WNativeWindow& owner) {
    if (auto* sdl = dynamic_cast<WSdlWindow*>(&owner)) {
        ownerId_ = SDL_GetWindowID(sdl->window_);
        SDL_SetWindowModalFor(window_, sdl->window_);
    }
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

WPixelSpan WSdlWindow::Framebuffer() {
    // SDL's window surface and a renderer exclude each other.
    if (display_.DrawsThroughTexture())
        return {};
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface)
        return {};
    // 0xFFRRGGBB is ARGB8888 and, with the top byte unused, RGB888 (the X11 surface).
    const Uint32 format = surface->format->format;
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) ||
        surface->pitch % 4 != 0 || SDL_MUSTLOCK(surface))
        return {};
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
            surface->pitch / 4};
}

void WSdlWindow::Present(const WCanvas& canvas, std::span<const WRect> dirty) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0 || dirty.empty())
        return;
    std::vector<WRect> device;
    device.reserve(dirty.size());
    for (const WRect& logical : dirty)
        device.push_back(canvas.Scale().ToDevice(logical));
    if (texture_ || display_.DrawsThroughTexture()) {
        std::vector<SDL_Rect> rects;
        for (const WRect& r : device)
            rects.push_back({r.x, r.y, r.w, r.h});
        if (texture_)
            texture_->Put(canvas.Pixels(), canvas.DeviceWidth(), canvas.DeviceHeight(),
                          canvas.Stride(), rects);
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) {
        // A screen format SDL's framebuffer does not know (10 bits a channel, say):
        // converted by the screen's own channel masks.
        if (!x11Image_)
            x11Image_ = WX11Image::For(WSdlX11WindowOf(window_));
        if (x11Image_)
            x11Image_->Put(canvas.Pixels(), canvas.Stride(), device);
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(device.size());
    for (const WRect& r : device)
        rects.push_back({r.x, r.y, r.w, r.h});
    // Pixels of the canvas's own: copy and convert what changed into the framebuffer.
    if (canvas.Pixels() != target->pixels)
        WSdlCopyPixels(canvas.Pixels(), canvas.DeviceWidth(), canvas.DeviceHeight(),
                       canvas.Stride(), target, rects);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}
