#pragma once

#include <memory>
#include <span>
#include <string>

#include "w/app/WMessage.h"
#include "w/core/WString.h"
#include "w/window/WCanvas.h"
#include "w/window/WRect.h"
#include "w/window/WScale.h"

class WBitmap;
class WFontEngine;
struct WCursorImage;

enum class WFrameKind {
    Captioned,   // a title bar with a close box, a fixed frame
    Borderless,  // a pop-up without border or caption
    FullScreen,  // a borderless pop-up that covers the screen
};

// What the desktop is told about a window, from its template and its place among the
// program's windows: its frame, which title-bar buttons and actions it allows, and
// whether it is a dialog over a window of the program, which has no task-bar entry of
// its own.
struct WWindowKind {
    WFrameKind frame = WFrameKind::Captioned;
    bool closeBox = false;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool dialog = false;
    // Over its owner only, and while the owner takes no input.
    bool modal = false;
    bool operator==(const WWindowKind&) const = default;
};

// One top-level window of the platform. It shows what the layer painted; all input for
// it comes back through the event source as messages for the handle it was made with.
class WNativeWindow {
  public:
    virtual ~WNativeWindow() = default;
    virtual void SetTitle(const WString& title) = 0;
    // The client area in the program's pixels of the screen.
    virtual void SetBounds(const WRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Puts the window in front and gives it the keyboard, as a window being activated.
    virtual void Raise() = 0;
    // The desktop keeps the window above `owner` and with it (a dialog over its window).
    virtual void SetOwner(WNativeWindow& owner) = 0;
    virtual void SetIcons(const WBitmap& large, const WBitmap& small) = 0;
    // The platform's own pixels of the window, when they have the canvas's layout at the
    // window's size in device pixels; empty otherwise. Valid until the window changes
    // size or goes.
    virtual WPixelSpan Framebuffer() = 0;
    // Shows the rectangles of the canvas (usually the framebuffer itself), given in the
    // program's pixels.
    virtual void Present(const WCanvas& canvas, std::span<const WRect> dirty) = 0;
};

// A mouse pointer shape of the platform.
class WNativeCursor {
  public:
    virtual ~WNativeCursor() = default;
};

// The screen: its windows, fonts and pointer. Everything it is told and tells is in the
// program's pixels; it shows them at its scale.
class WDisplay {
  public:
    virtual ~WDisplay() = default;
    virtual WScale Scale() const = 0;
    // A window without a title of its own is named for the task bar by `title` all the
    // same; it draws no caption.
    virtual std::unique_ptr<WNativeWindow> CreateNativeWindow(WHandle handle,
                                                              const WWindowKind& kind,
                                                              const WString& title,
                                                              const WRect& bounds) = 0;
    virtual WRect ScreenBounds() = 0;
    // The screen without the task bar; the whole screen where the desktop tells none.
    virtual WRect WorkArea() = 0;
    virtual WFontEngine& Fonts() = 0;
    // The image is enlarged to the scale, hot spot and all.
    virtual std::unique_ptr<WNativeCursor> CreateCursor(const WCursorImage& image) = 0;
    // Null shows the standard arrow.
    virtual void ShowCursor(WNativeCursor* cursor) = 0;
    // The desktop's clipboard, as UTF-8. Setting it makes the program its owner; reading
    // asks the owner, and gives "" when there is none or it holds no text.
    virtual void SetClipboardText(const std::string& utf8) = 0;
    virtual std::string ClipboardText() = 0;
};
