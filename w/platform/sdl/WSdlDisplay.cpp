#include "w/platform/sdl/WSdlDisplay.h"

#include <cerrno>
#include <cstdio>

#include "w/media/WCursorImage.h"
#include "w/platform/sdl/WSdlCursor.h"
#include "w/platform/sdl/WSdlEndSession.h"
#include "w/platform/sdl/WSdlNativeHandles.h"
#include "w/platform/sdl/WSdlQuitSignals.h"
#include "w/platform/sdl/WSdlWindow.h"
#include "w/platform/wayland/WWaylandConnection.h"
#include "w/platform/wayland/WWaylandCursor.h"
#include "w/platform/wayland/WWaylandDesktop.h"
#include "w/platform/x11/WX11Errors.h"
#include "w/platform/x11/WX11Image.h"
#include "w/platform/x11/WX11ScreenInfo.h"
#include "w/platform/x11/WX11UserTime.h"
#include "w/platform/x11/WX11WindowManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace {
// An owner that answers at all answers within milliseconds.
constexpr std::chrono::milliseconds kPasteWait{250};

// What a failed desktop driver tells the player: the display it could not reach.
std::string WhyNot(const char* driver, const char* variable) {
    return std::string("cannot open the ") + driver + " display \"" + SDL_getenv(variable) + "\"";
}
}  // namespace

std::unique_ptr<WSdlDisplay> WSdlDisplay::OpenDesktop(std::string& whyNot) {
    // Only real desktops: SDL would fall back to its offscreen driver, and the program
    // would run on with no window that anyone could see or close. A driver is tried only
    // where its variable names a display, so libwayland has nothing to complain about.
    struct Desktop {
        const char* driver;
        const char* variable;
    };
    static constexpr Desktop kDesktops[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};
    whyNot.clear();
    for (const Desktop& desktop : kDesktops) {
        const char* name = SDL_getenv(desktop.variable);
        if (name == nullptr || *name == '\0')
            continue;
        std::optional<WRect> monitor;
        std::string refused;
        if (const auto scale = DesktopScale(desktop.driver, monitor, refused)) {
            if (auto display = Open(desktop.driver, *scale)) {
                display->monitor_ = monitor;
                return display;
            }
        }
        whyNot += whyNot.empty() ? "" : "; ";
        whyNot += refused.empty() ? WhyNot(desktop.driver, desktop.variable) : refused;
    }
    if (whyNot.empty())
        whyNot = "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
}

// Before SDL starts, while the program has no other thread that could read the
// environment: the cursors' size goes there before libXcursor first looks.
std::optional<WScale> WSdlDisplay::DesktopScale(const char* driver, std::optional<WRect>& monitor,
                                                std::string& refused) {
    if (std::string(driver) == "wayland")
        return WaylandScale(refused);
    const WX11ScreenInfo desktop = WReadX11ScreenInfo(SDL_getenv("DISPLAY"));
    monitor = desktop.primary;
    // A scale the monitor is too small for would leave the field no room for a figure.
    const WRect shown = desktop.Monitor();
    const WScale scale{WFitScale(
        WDesktopScale(SDL_getenv("GDK_SCALE"), desktop.resources, 0, desktop.windowScaling),
        shown.w, shown.h)};
    // The desktop's cursors at the size that matches: libXcursor takes the variable
    // before the resource and the dpi, so set it only where the user has chosen neither.
    const bool sizeChosen = SDL_getenv("XCURSOR_SIZE") != nullptr ||
                            desktop.resources.find("Xcursor.size:") != std::string::npos;
    if (scale.factor > 1 && !sizeChosen)
        setenv("XCURSOR_SIZE", std::to_string(24 * scale.factor).c_str(), 0);
    return scale;
}

// The compositor tells each surface the scale to draw at, and it enlarges what is drawn
// at less: GDK_SCALE and the X resources have no say here. SDL 2.26 dies inside its
// start-up on a compositor without a seat (weston's headless backend), so that is asked
// first.
std::optional<WScale> WSdlDisplay::WaylandScale(std::string& refused) {
    const char* name = SDL_getenv("WAYLAND_DISPLAY");
    const auto desktop = WReadWaylandDesktop(name);
    if (!desktop)
        return std::nullopt;
    if (!desktop->hasSeat) {
        refused = std::string("the wayland display \"") + name +
                  "\" has no seat: no pointer or keyboard to play with";
        return std::nullopt;
    }
    if (desktop->width <= 0 || desktop->height <= 0)
        return WScale{desktop->scale};
    return WScale{WFitScale(desktop->scale, desktop->width, desktop->height)};
}

std::unique_ptr<WSdlDisplay> WSdlDisplay::Open(const std::string& driver, WScale scale) {
    // X11 drops a click that comes within 10 ms of a window taking the focus otherwise.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing the last window is the program's decision, not SDL's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // We paint every pixel ourselves: the platform's own framebuffer is all we need, and
    // an OpenGL texture behind it would bring a whole GL stack into memory. SDL 2.26's
    // Wayland driver has no framebuffer of its own: there the texture is the only way.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, driver == "wayland" ? "1" : "0");
    // Overriding: SDL_VIDEODRIVER in the environment must not choose another driver.
    if (!driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    // Before SDL's X11 driver starts: it keeps the handler it finds, hands every error on
    // to it, and puts it back before it closes its connections, where SDL's stale
    // wake-up's error is read.
    WX11DropRefusedRequests();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;
    std::unique_ptr<WSdlDisplay> display(new WSdlDisplay(scale.factor >= 1 ? scale : WScale{}));
    // X11 counts windows and the pointer in device pixels. A Wayland compositor counts
    // them in its own units, the program's pixels, and takes the device pixels of a
    // surface through the surface's buffer scale.
    display->units_ = IsWayland() ? WScale{} : display->scale_;
    SDL_StartTextInput();
    return display;
}

WSdlDisplay::~WSdlDisplay() {
    // Its objects go before the connection does.
    pointer_.reset();
    if (arrow_)
        SDL_FreeCursor(arrow_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Closed: the number may be another file's soon.
    if (signals_)
        signals_->WatchDisplay(-1);
}

std::unique_ptr<WNativeWindow> WSdlDisplay::CreateNativeWindow(WHandle handle,
                                                               const WWindowKind& kind,
                                                               const WString& title,
                                                               const WRect& bounds) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    // Without a window manager a full-screen request goes unanswered: a borderless
    // window at the display's bounds covers the screen there. On X11 the request goes
    // to the window manager with the window's description; Wayland has no other way.
    if (kind.frame != WFrameKind::Captioned)
        flags |= SDL_WINDOW_BORDERLESS;
    if (kind.frame == WFrameKind::FullScreen && IsWayland())
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // On Wayland: a buffer scale of the output's, and a drawable of device pixels.
    if (IsWayland())
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind.dialog)
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    const WRect device = units_.ToDevice(bounds);
    SDL_Window* window =
        SDL_CreateWindow(title.ToUtf8().c_str(), device.x, device.y, device.w, device.h, flags);
    if (window && !WX11Image::HasTrueColours(WSdlX11WindowOf(window))) {
        // A screen of colour-mapped colours (8 bits): its true-colour visual, if it has one,
        // for this window and every later one. Without, nothing could be seen: say so.
        const auto visual = WX11Image::DeepestTrueColourVisual(WSdlX11WindowOf(window).display);
        const bool chosen = visual.has_value();
        if (chosen)
            SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(*visual).c_str());
        SDL_DestroyWindow(window);
        window = chosen ? SDL_CreateWindow(title.ToUtf8().c_str(), device.x, device.y, device.w,
                                           device.h, flags)
                        : nullptr;
        if (!chosen)
            std::fprintf(stderr,
                         "%s: the display has only colour-mapped colours, which the game "
                         "cannot draw\n",
                         program_invocation_short_name);
    }
    if (!window)
        return nullptr;
    const WX11Window x11 = WSdlX11WindowOf(window);
    WX11DescribeWindow(x11, kind);
    // A lost display is a quit request too, so that a synchronous sound ends and the
    // program meets the loss at once; the event wait watches the connection.
    const auto lostFd = WX11OnLostDisplay(x11.display, &WSdlEndSessionNow);
    if (lostFd && signals_)
        signals_->WatchDisplay(*lostFd);
    // libwayland tells of a lost compositor only once a write has failed: the loop meets
    // it there and says so (EndIfLost), before a quit request could close the windows.
    if (const int fd = WWaylandConnectionFd(WSdlWaylandDisplayOf(window)); fd >= 0 && signals_)
        signals_->WatchDisplay(fd, false);
    WWaylandOnLostConnection(WSdlWaylandDisplayOf(window), &EndOnLostWayland);
    // A surface of the compositor's units takes a cursor at the scale as well.
    if (!pointer_ && DrawsThroughTexture())
        pointer_ = WWaylandPointer::Create(WSdlWaylandDisplayOf(window));
    const Uint32 id = SDL_GetWindowID(window);
    handles_[id] = {handle, kind.minimizeBox};
    return std::make_unique<WSdlWindow>(*this, window, kind);
}

void WSdlDisplay::OnWindowEvent(const SDL_WindowEvent& event) {
    FollowFocusRequest(event);
    if (event.event == SDL_WINDOWEVENT_ENTER)
        sdlEntered_ = true;
    // A window without a minimise box stays: a desktop that minimises it anyway (with
    // its owner, as window managers do with a dialog) would leave an empty screen and a
    // program waiting for input that cannot come.
    const auto it = handles_.find(event.windowID);
    if (it == handles_.end() || it->second.mayMinimize)
        return;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        comingBack_.insert(event.windowID);
        lastAskedBackMs_ = 0;
        AskBack();
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN) {
        comingBack_.erase(event.windowID);
    }
}

std::optional<std::uint64_t> WSdlDisplay::AskBack() {
    if (comingBack_.empty())
        return std::nullopt;
    // A request that comes while the window manager is still busy minimising (openbox
    // animates it) can go unanswered: it is made again until the window is back.
    const std::uint64_t now = SDL_GetTicks64();
    if (lastAskedBackMs_ == 0 || now - lastAskedBackMs_ >= kAskBackEveryMs) {
        lastAskedBackMs_ = now;
        for (const Uint32 id : comingBack_) {
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                WX11Deiconify(WSdlX11WindowOf(window));
        }
    }
    return kAskBackEveryMs;
}

namespace {
[[noreturn]] void EndNow(const std::string& why, int code) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::fflush(stderr);
    // Not exit(): the sound thread and SDL's own would run on into static destructors.
    std::_Exit(code);
}
}  // namespace

void WSdlDisplay::EndIfLost() const {
    if (!IsWayland() || handles_.empty())
        return;
    if (WWaylandConnectionLost(WSdlWaylandDisplayOf(SDL_GetWindowFromID(handles_.begin()->first))))
        EndOnLostWayland();
}

void WSdlDisplay::EndOnLostWayland() {
    // As a lost X server does: the table is saved and the game ends with a signal's 0.
    std::fprintf(stderr, "%s: lost the connection to the wayland display \"%s\"\n",
                 program_invocation_short_name, SDL_getenv("WAYLAND_DISPLAY"));
    WSdlEndSessionNow();
}

void WSdlDisplay::EndWithoutSurface() {
    std::string why =
        std::string("the ") + SDL_GetCurrentVideoDriver() + " display gives no window surface";
    if (const char* error = SDL_GetError(); error && *error)
        why += std::string(": ") + error;
    EndNow(why, 255);
}

bool WSdlDisplay::IsWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && SDL_strcmp(driver, "wayland") == 0;
}

// The screen is the primary monitor, as on the platform the program was made for: where
// the X server tells of monitors, SDL's first display may span several.
WRect WSdlDisplay::DeviceScreen() const {
    if (monitor_)
        return *monitor_;
    SDL_Rect r;
    if (SDL_GetDisplayBounds(0, &r) != 0)
        return {0, 0, 1024, 768};
    return {r.x, r.y, r.w, r.h};
}

WRect WSdlDisplay::ScreenBounds() {
    return units_.InsideOf(DeviceScreen());
}

WRect WSdlDisplay::WorkArea() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0)
        return ScreenBounds();
    const WRect screen = DeviceScreen();
    const int left = std::max(r.x, screen.x);
    const int top = std::max(r.y, screen.y);
    const int right = std::min(r.x + r.w, screen.Right());
    const int bottom = std::min(r.y + r.h, screen.Bottom());
    if (right <= left || bottom <= top)
        return ScreenBounds();
    return units_.InsideOf({left, top, right - left, bottom - top});
}

void WSdlDisplay::GiveFocus(SDL_Window* window) {
    // A window that is not viewable yet refuses the focus with an X error: it gets it
    // once it shows its first pixels.
    const WX11Window x11 = WSdlX11WindowOf(window);
    if (x11 && !WX11IsViewable(x11)) {
        focusWanted_.insert(SDL_GetWindowID(window));
        return;
    }
    focusWanted_.erase(SDL_GetWindowID(window));
    SDL_SetWindowInputFocus(window);
}

void WSdlDisplay::FollowFocusRequest(const SDL_WindowEvent& event) {
    if (!focusWanted_.contains(event.windowID))
        return;
    if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        if (SDL_Window* window = SDL_GetWindowFromID(event.windowID))
            GiveFocus(window);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
               event.event == SDL_WINDOWEVENT_HIDDEN) {
        focusWanted_.erase(event.windowID);
    }
}

void WSdlDisplay::KeepUserTime(SDL_Window* window) {
    if (const auto time = WX11UserTime(WSdlX11WindowOf(window)))
        userTime_ = userTime_ ? WX11LaterTime(*userTime_, *time) : *time;
}

void WSdlDisplay::HandOnUserTime(SDL_Window* shown) {
    const WX11Window x11 = WSdlX11WindowOf(shown);
    if (!x11)
        return;
    // The window the player clicked may be gone already (the splash, closed by that
    // click): what it had was kept as it went.
    for (const auto& [id, known] : handles_) {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            KeepUserTime(window);
    }
    if (userTime_)
        WX11SetUserTime(x11, *userTime_);
}

WHandle WSdlDisplay::HandleOf(Uint32 windowId) const {
    const auto it = handles_.find(windowId);
    return it == handles_.end() ? 0 : it->second.handle;
}

// SDL's cursor counts in the window units, and on Wayland it stays there as the fallback
// for the sharp one at the scale.
std::unique_ptr<WNativeCursor> WSdlDisplay::CreateCursor(const WCursorImage& image) {
    return WSdlCursor::Create(image, units_.factor, scale_.factor);
}

void WSdlDisplay::ShowCursor(WNativeCursor* cursor) {
    auto* sdl = dynamic_cast<WSdlCursor*>(cursor);
    if (sdl) {
        SDL_SetCursor(sdl->Get());
    } else {
        // Made when the pointer first needs it, not at the start: loading the desktop's
        // cursor theme would hold up the first window.
        if (!arrow_)
            arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        if (arrow_)
            SDL_SetCursor(arrow_);
    }
    // SDL's arrow comes from the desktop's theme at the scale already.
    sharpShown_.reset();
    if (!pointer_)
        return;
    if (sdl)
        sharpShown_ = sdl->SharpOn(pointer_->Globals());
    pointer_->Follow();
    ShowSharpCursor();
}

void WSdlDisplay::FollowPointer() {
    // Both: SDL's enter may have been read before the pointer's own, or after it.
    const bool entered = pointer_ && pointer_->Follow();
    if (std::exchange(sdlEntered_, false) || entered)
        ShowSharpCursor();
}

void WSdlDisplay::ShowSharpCursor() {
    const auto sharp = sharpShown_.lock();
    if (pointer_ && sharp && IsWindowSurface(pointer_->Over()))
        pointer_->Show(*sharp);
}

// The compositor's decorations around a window set their own cursors.
bool WSdlDisplay::IsWindowSurface(const wl_surface* surface) const {
    if (!surface)
        return false;
    return std::any_of(handles_.begin(), handles_.end(), [surface](const auto& known) {
        return WSdlWaylandSurfaceOf(SDL_GetWindowFromID(known.first)) == surface;
    });
}

void WSdlDisplay::SetClipboardText(const std::string& utf8) {
    SDL_SetClipboardText(utf8.c_str());
}

std::string WSdlDisplay::ClipboardText() {
    // SDL 2.26 waits a second for the owner on X11, pumping the events that the window
    // would need to repaint: the X11 room asks it itself, for less, and drops the paste.
    // SDL's Wayland read already waits for a piece of the answer only briefly.
    SDL_Window* asking = SDL_GetKeyboardFocus();
    if (!asking && !handles_.empty())
        asking = SDL_GetWindowFromID(handles_.begin()->first);
    if (auto text = x11Clipboard_.Read(WSdlX11WindowOf(asking), kPasteWait))
        return *text;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}
