#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ScriptedEvents.h"
#include "w/app/WMachine.h"
#include "w/media/WAudio.h"
#include "w/window/WDesktop.h"
#include "w/window/WForm.h"

class CountingDisplay;
struct WCursorImage;
class WDisplay;

// The program's instance handle for a test: the virtual clock, scripted input, the
// offscreen screen, and no sound device unless a test gives it one.
class HeadlessSystem final : public WMachine, public WDesktop {
  public:
    // utcAtStartMs lets a test pick the clock reading the game's random draw sees; the
    // screen shows the program's pixels at `scale`.
    explicit HeadlessSystem(std::int64_t utcAtStartMs = 1'700'000'000'000, WScale scale = {});
    ~HeadlessSystem() override;

    WClock& Clock() override { return clock_; }
    WEventSource& Events() override { return events_; }
    WDisplay* Display() override { return display_.get(); }
    WAudio& Audio() override { return audio_ ? *audio_ : noAudio_; }
    WUserEnvironment UserEnvironment() const override { return userEnvironment_; }
    // What the test's process changed in its environment, as the real machine tells it.
    void SetUserEnvironment(WUserEnvironment changes) { userEnvironment_ = std::move(changes); }
    void SetAudio(WAudio* audio) {
        audio_ = audio;
        events_.SetAudio(audio);
    }

    // A screen of another size, and the part of it the desktop's panels leave free.
    void SetScreen(const WRect& bounds, const WRect& workArea);

    WVirtualClock& VirtualClock() { return clock_; }
    // The image of the pointer shown now; null for the arrow. Valid while its cursor lives.
    const WCursorImage* ShownCursor() const;
    // The desktop's clipboard as the program sees it, UTF-8; the test may set it.
    std::string& Clipboard();
    // How many top-level windows the program has made so far.
    int WindowsCreated() const;
    // Runs each time the program makes a top-level window, before the window's
    // create event.
    void OnWindowCreated(std::function<void()> callback);
    ScriptedEvents& Script() { return events_; }

    // One showing of a window: the rectangles it put on the screen, and whether the canvas
    // was the framebuffer itself (nothing copied or converted). Logged only from
    // ClearPresentedLog on, so that a long game's memory stays flat.
    struct Presented {
        WHandle window;
        std::vector<WRect> rects;
        bool fromFramebuffer;
    };
    const std::vector<Presented>& PresentedLog() const { return presented_; }
    void ClearPresentedLog() {
        presented_.clear();
        logPresents_ = true;
    }

    // Input as a player makes it, through the same path as real input.
    void MoveMouse(const WForm& form, int x, int y);
    void Click(const WForm& form, int x, int y, WMouseButton button = WMouseButton::Left);
    // The two halves of a click, for a button held down or dragged; the press with the
    // keys held (WModShift...).
    void PressButton(const WForm& form, int x, int y, WMouseButton button = WMouseButton::Left,
                     unsigned modifiers = 0);
    void ReleaseButton(const WForm& form, int x, int y, WMouseButton button = WMouseButton::Left);
    void PressKey(const WForm& form, WKey key, unsigned modifiers = 0);
    void Type(const WForm& form, const std::string& utf8);
    void PressCloseBox(const WForm& form);
    // The desktop hands `form` the keyboard, as a window manager does when it is clicked.
    void Activate(const WForm& form);
    // How often the program has brought `form` to the front.
    int TimesRaised(const WForm& form) const;

    // What the desktop was told of a window: its kind, the title the task bar shows, its
    // owner (0 for none) and whether it carries an icon.
    struct Described {
        WWindowKind kind;
        WString title;
        WHandle owner = 0;
        bool icon = false;
    };
    // Null for a window the program never made on this screen.
    const Described* DescriptionOf(const WForm& form) const;

  private:
    WVirtualClock clock_;
    ScriptedEvents events_;
    std::vector<Presented> presented_;
    bool logPresents_ = false;
    std::unique_ptr<WDisplay> display_;
    CountingDisplay* counting_ = nullptr;
    int* windowsCreated_ = nullptr;
    std::function<void()>* onWindowCreated_ = nullptr;
    WNoAudio noAudio_;
    WAudio* audio_ = nullptr;
    WUserEnvironment userEnvironment_;
};

// Where captured pictures go: beside the test executable, in the build tree, whatever the
// working directory.
std::string CaptureDirectory();
// Writes what the form shows now to a PNG file; false if it cannot. A relative path is
// taken from CaptureDirectory().
bool CapturePng(WForm& form, const std::string& path);
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* argb);
