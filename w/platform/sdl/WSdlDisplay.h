#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

#include "w/platform/sdl/WSdlFonts.h"
#include "w/platform/wayland/WWaylandPointer.h"
#include "w/platform/x11/WX11Clipboard.h"
#include "w/window/WDisplay.h"

class WSdlQuitSignals;

// The screen through SDL's video: real windows on a desktop, or on the offscreen driver
// for the headless tests.
class WSdlDisplay final : public WDisplay {
  public:
    // Null when the video driver cannot start. An empty driver takes SDL's choice.
    static std::unique_ptr<WSdlDisplay> Open(const std::string& driver, WScale scale = {});
    // The user's desktop, X11 or Wayland; null, with the reason in whyNot, when there is
    // none that can be opened.
    static std::unique_ptr<WSdlDisplay> OpenDesktop(std::string& whyNot);
    // The watcher told of each window's connection from now on, so that it can cut it
    // and see it lost; it outlives the display.
    void WatchedBy(WSdlQuitSignals& signals) { signals_ = &signals; }
    ~WSdlDisplay() override;
    WSdlDisplay(const WSdlDisplay&) = delete;
    WSdlDisplay& operator=(const WSdlDisplay&) = delete;

    std::unique_ptr<WNativeWindow> CreateNativeWindow(WHandle handle, const WWindowKind& kind,
                                                      const WString& title,
                                                      const WRect& bounds) override;
    WScale Scale() const override { return scale_; }
    // How many of SDL's window coordinates one of the program's pixels takes.
    WScale WindowUnits() const { return units_; }
    // Whether windows draw through a renderer's texture of device pixels: where SDL's
    // window surface stays in the compositor's units, as on Wayland at a scale above 1.
    bool DrawsThroughTexture() const { return scale_.factor > units_.factor; }
    WRect ScreenBounds() override;
    WRect WorkArea() override;
    WFontEngine& Fonts() override { return fonts_; }
    std::unique_ptr<WNativeCursor> CreateCursor(const WCursorImage& image) override;
    void ShowCursor(WNativeCursor* cursor) override;
    void SetClipboardText(const std::string& utf8) override;
    std::string ClipboardText() override;

    // The handle whose messages an SDL window's events become; 0 for none.
    WHandle HandleOf(Uint32 windowId) const;
    void Forget(Uint32 windowId) { handles_.erase(windowId); }
    // What the desktop did to a window, before the layer hears of it.
    void OnWindowEvent(const SDL_WindowEvent& event);
    // Asks again for the windows that may not be minimised and are; how long to wait
    // at most before the next call, none when no window waits.
    std::optional<std::uint64_t> AskBack();
    static bool IsWayland();
    // Gives the window the keyboard, at once or as soon as it can take it.
    void GiveFocus(SDL_Window* window);
    // Before a window shows: the player's last click or key goes with it, so that the
    // desktop sees the window answers the player.
    void HandOnUserTime(SDL_Window* shown);
    // Before a window hides or goes: the time of the player's last action in it.
    void KeepUserTime(SDL_Window* window);
    // A Wayland display that went away ends the program as a lost X server does: one line
    // on standard error, each form's EndSessionEvent saves what its closing would, and
    // the exit code is 0. Nothing could be shown any more, and waiting on a closed
    // connection would spin.
    void EndIfLost() const;
    // After SDL has handled what came in: where the pointer has just entered a window, SDL
    // has set its own cursor there again, and a sharp one goes over it.
    void FollowPointer();
    [[noreturn]] static void EndOnLostWayland();
    // A shown window without pixels of its own can show nothing: the program ends as
    // without a display, with one line and exit code 255.
    [[noreturn]] static void EndWithoutSurface();

  private:
    explicit WSdlDisplay(WScale scale) : scale_(scale), fonts_(WSdlEmbeddedBaseUnits()) {}
    // The scale the desktop `driver` asks for, as far as the screen holds it, and the
    // primary monitor where the desktop tells of one.
    static std::optional<WScale> DesktopScale(const char* driver, std::optional<WRect>& monitor,
                                              std::string& refused);
    // None, with the reason in `refused` where there is one, when the compositor is no
    // place to play.
    static std::optional<WScale> WaylandScale(std::string& refused);
    WRect DeviceScreen() const;
    // The sharp cursor shown, where the pointer is over one of the windows.
    void ShowSharpCursor();
    bool IsWindowSurface(const wl_surface* surface) const;
    void FollowFocusRequest(const SDL_WindowEvent& event);

    WScale scale_;
    WScale units_;
    WSdlFonts fonts_;
    struct Known {
        WHandle handle;
        bool mayMinimize;
    };
    std::unordered_map<Uint32, Known> handles_;
    static constexpr std::uint64_t kAskBackEveryMs = 250;
    std::unordered_set<Uint32> comingBack_;
    std::uint64_t lastAskedBackMs_ = 0;
    // In the screen's device pixels; none where SDL's first display is the screen.
    std::optional<WRect> monitor_;
    std::unordered_set<Uint32> focusWanted_;
    // The X time of the player's last click or key press in a window that has gone.
    std::optional<std::uint32_t> userTime_;
    SDL_Cursor* arrow_ = nullptr;
    // On Wayland at a scale above 1: the pointer that shows the cursors at the scale, and
    // the one shown, if it is one of those.
    std::unique_ptr<WWaylandPointer> pointer_;
    std::weak_ptr<const WWaylandCursor> sharpShown_;
    bool sdlEntered_ = false;
    WX11Clipboard x11Clipboard_;
    WSdlQuitSignals* signals_ = nullptr;
};
