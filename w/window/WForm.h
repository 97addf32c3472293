#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "w/app/WMessageQueue.h"
#include "w/media/WBitmap.h"
#include "w/media/WDialogTemplate.h"
#include "w/window/WCanvas.h"
#include "w/window/WDirtyRegion.h"
#include "w/window/WDisplay.h"
#include "w/window/WWindow.h"

class WCommandButton;
class WControl;
class WToolTip;

// A top-level window made from a form template: the common ground of the modal and the
// modeless dialog. It owns the platform window and the pixels, lays out in dialog units
// of its template font, routes input to its controls and repaints what changed.
//
// Input the platform delivers to the window goes, as on Win32:
//  - the mouse to the control under it, or to the one that holds the capture while a
//    button is down; a disabled control's mouse goes nowhere;
//  - keys and typed text to the control with the focus; Tab, Enter (the default button,
//    or the push button that has the focus), Escape (the cancel button) and Alt with a
//    mnemonic to the form;
//  - nothing while the window is disabled or hidden, except the keyboard of a window
//    that a modal window it owns has disabled: the keys and the typed text go to the
//    innermost modal window running over it (GetActivePopup), when that one is enabled
//    and visible, as if the desktop had given that one the keyboard. A click on the
//    disabled window stays ignored; the desktop's handing it the keyboard brings the
//    modal window to the front.
class WForm : public WWindow, public WMessageTarget {
  public:
    WForm();
    ~WForm() override;

    // Created: from CreateFromTemplate until Destroy. A window that builds on its first
    // showing has no layout, platform window or bound controls before that.
    bool IsCreated() const { return handle_ != 0; }
    bool IsBuilt() const { return native_ != nullptr; }
    WForm* GetOwner() const { return owner_; }
    WForm* GetForm() override { return this; }
    WHandle GetHandle() const { return handle_; }

    // Fires DestroyEvent and removes the window; the object stays.
    void Destroy();
    // Asks the window to close, as its close box does, once the current handler returns.
    // While a modal window runs over it or it is hidden, the request waits until the
    // window takes input again.
    void PostCloseRequest();
    // Asked before creation, for a window that its own create code shows later (the
    // start window, which first runs the splash): its layout, its platform window and
    // BuildEvent, where its controls are bound, wait until it is first shown, so that
    // the windows shown before it wait for none of it. The desktop's description of it
    // is taken then too.
    void BuildOnFirstShow() { buildsOnShow_ = true; }
    bool BuildsOnFirstShow() const { return buildsOnShow_; }
    // Fired once the window of a form that builds on its first showing has its layout
    // and its platform window, before it shows; a handler may destroy the window.
    WEvent<WEventData> BuildEvent;

    // The generated first step of every window: centre it over its owner, or in the
    // screen's work area when it has none, keeping it inside the work area. A full-screen
    // window stays on the whole screen.
    void CenterOverOwner();
    void CenterInWorkArea();
    void SetIcons(const WBitmap& large, const WBitmap& small);
    void BringToFront();

    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetText(const WString& text) override;
    void SetRectangle(const WRect& rect) override;
    // The form's cursor shows at once, as a window's does under the mouse. It is the
    // pointer of the bare client area and of the controls without one of their own.
    // Given by a handler of the mouse moving over a control, it shows only until the
    // mouse moves on: the form's own pointer stays as it was.
    void SetCursor(const WCursor& cursor) override;

    // Client pixels of `units`, rounded as Win32's MulDiv rounds.
    WRect DialogUnitsToPixels(const WRect& units) const;
    int BaseUnitX() const { return baseUnitX_; }
    int BaseUnitY() const { return baseUnitY_; }
    WRect GetClientRect() const { return {0, 0, rect_.w, rect_.h}; }

    const WDialogTemplate& Template() const { return template_; }
    const WDialogItem* FindTemplateItem(int id) const;

    // Front to back, as SetTabOrder puts them.
    void SetStackingOrder(const std::vector<WControl*>& frontToBack);
    const std::vector<WControl*>& Controls() const { return controls_; }
    WControl* ControlAt(int x, int y) const;
    // The control bound to template item `id`, or null.
    WControl* FindControl(int id) const;

    void Invalidate() override;
    void InvalidateRect(const WRect& rect);
    // Paints what changed and shows those rectangles; the loop calls it when no message
    // waits.
    void PaintNow();
    const WCanvas& Canvas() const { return canvas_; }

    // Bookkeeping of WControl::Bind and ~WControl.
    void AdoptControl(WControl* control);
    void ForgetControl(WControl* control);
    // A control was hidden or disabled: it keeps neither the focus nor the mouse.
    void OnControlUnavailable(WControl* control);

    // The control that receives the keys; null when none has the focus.
    WControl* GetFocus() const { return focus_; }
    // The control that gets the mouse while a button is held over it; null when none.
    WControl* GetCapture() const { return capture_; }
    void SetFocus(WControl* control);
    // Enter presses the default button (unless another push button has the focus),
    // Escape the cancel button; a form without one ignores the key.
    void SetDefaultButton(WCommandButton* button);
    WCommandButton* GetDefaultButton() const { return defaultButton_; }
    void SetCancelButton(WCommandButton* button) { cancelButton_ = button; }
    WCommandButton* GetCancelButton() const { return cancelButton_; }
    // The innermost modal window running over this one, or null, as Win32's
    // GetLastActivePopup finds it.
    WForm* GetActivePopup() const;
    // The tooltip showing now, if any (empty text when none).
    const WToolTip* ToolTip() const { return toolTip_.get(); }

  protected:
    // Creates the window, hidden, from the template `name` of the program's module and
    // fires CreateEvent. False, with nothing created, when there is no such template.
    bool CreateFromTemplate(WForm* owner, std::string_view name);
    // The same from a template made in memory.
    bool CreateFromTemplate(WForm* owner, WDialogTemplate made);
    void FireClose();
    // The base of every form paints its background; controls paint over it.
    virtual void PaintBackground(WCanvas& canvas, const WRect& dirty);

    void OnMessage(const WMessage& message) override;
    void OnPaint() override { PaintNow(); }
    void OnEndSession() override;
    virtual void OnInput(const WInput& input);
    // Whether the window runs in a loop of its own that blocks its owner.
    virtual bool RunsModally() const { return false; }

  private:
    friend class WDialog;
    void LayOut(WDisplay& display);
    bool Build(WDisplay& display);
    bool BuildForShowing();
    void FocusFirstTabStop();
    // Points the canvas at the platform's framebuffer, or at pixels of its own.
    void PrepareCanvas();
    void PaintRect(const WRect& dirty);
    WFrameKind FrameKind() const;
    WWindowKind DesktopKind() const;
    void RouteMouse(const WInput& input);
    void DeliverMouse(WControl* control, WWindow* target, const WInput& input,
                      const WMouseEventData& data);
    void ShowPointer(const WCursor& own);
    void HandleKey(WKey key, unsigned modifiers);
    void PassActivationOn();
    void PassKeyboardOn(const WInput& input);
    bool HandleDialogKey(WKey key, unsigned modifiers);
    void PressMnemonic(WKey key);
    void MoveFocus(bool forward);
    void ReleaseCapture();
    void PostWaitingClose();
    std::vector<WControl*> TabStops() const;

    WDialogTemplate template_;
    WForm* owner_ = nullptr;
    WHandle handle_ = 0;
    std::unique_ptr<WNativeWindow> native_;
    WCanvas canvas_;
    WDirtyRegion dirty_;
    WScale scale_;
    int baseUnitX_ = 6;
    int baseUnitY_ = 13;
    std::vector<WControl*> controls_;
    WControl* capture_ = nullptr;
    WControl* focus_ = nullptr;
    WCommandButton* defaultButton_ = nullptr;
    WCommandButton* cancelButton_ = nullptr;
    std::unique_ptr<WToolTip> toolTip_;
    WForm* popup_ = nullptr;
    bool closeWaiting_ = false;  // a close request came while the window took no input
    bool buildsOnShow_ = false;
    // Given before the window is built, for its platform window.
    WBitmap largeIcon_;
    WBitmap smallIcon_;
    // While the mouse's move over a control is handled: a pointer given then is for
    // that moment only.
    bool movingOverControl_ = false;
    bool momentaryPointer_ = false;
    WCursor momentary_;
};
