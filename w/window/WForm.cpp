/*
 * Turns a dialog template into a top-level platform window, keeps its rectangle, visibility and
 * control list, and paints what has changed. A form goes from uncreated to created, when it has a
 * queue handle, and then to built, when it has a platform window; Destroy takes it back. Building
 * happens during creation or at the first showing. Changes collect in a dirty region and ask the
 * queue for a paint, and PaintNow later draws those rectangles and presents them. One control
 * list, front to back, serves hit testing, painting and tab order.
 */
#include "w/window/WForm.h"

#include <algorithm>

#include "w/media/WLoadIcon.h"
#include "w/media/WModule.h"
#include "w/media/WStyles.h"
#include "w/system/WProgramName.h"
#include "w/window/WCommandButton.h"
#include "w/window/WControl.h"
#include "w/window/WDesktop.h"
#include "w/window/WDialogUnits.h"
#include "w/window/WDisplay.h"
#include "w/window/WFontEngine.h"
#include "w/window/WToolTip.h"

namespace {
constexpr std::uint32_t kVisible = win32::WS_VISIBLE;
constexpr std::uint32_t kCaption = win32::WS_CAPTION;
constexpr std::uint32_t kMaximize = win32::WS_MAXIMIZE;
constexpr std::uint32_t kSysMenu = win32::WS_SYSMENU;
constexpr std::uint32_t kMinimizeBox = win32::WS_MINIMIZEBOX;
constexpr std::uint32_t kMaximizeBox = win32::WS_MAXIMIZEBOX;

// The task bar and the window switcher name every window: one without a title of its
// own goes by the program's name.
WString DesktopTitle(const WString& text) {
    return text.IsEmpty() ? WProgramName() : text;
}
}  // namespace

WForm::WForm() = default;

WForm::~WForm() {
    if (IsCreated())
        Destroy();
    // The form does not own its controls, and Destroy leaves them in the list. Those that outlive
    // the form must lose their pointer to it here.
    for (WControl* control : controls_)
        control->form_ = nullptr;
}

bool WForm::CreateFromTemplate(WForm* owner, std::string_view name) {
    if (IsCreated())
        return false;
    // Loaded into a local first, so a missing template leaves the form's fields untouched.
    WDialogTemplate loaded;
    if (!LoadDialogTemplate(WModule::Program(), name, loaded))
        return false;
    return CreateFromTemplate(owner, std::move(loaded));
}

bool WForm::CreateFromTemplate(WForm* owner, WDialogTemplate made) {
    WDesktop* desktop = WDesktop::Current();
    WMessageQueue* queue = WMessageQueue::Current();
    if (IsCreated() || !desktop || !desktop->Display() || !queue)
        return false;
    template_ = std::move(made);
    owner_ = owner;
    text_ = template_.caption;
    font_ = {WPointsToPixels(template_.pointSize > 0 ? template_.pointSize : 8), false};
    // From here on IsCreated() is true. The platform window needs the handle to address its
    // messages, so registration comes before Build and has to be undone if Build fails.
    handle_ = queue->Register(this);
    visible_ = false;
    enabled_ = true;
    toolTip_ = std::make_unique<WToolTip>(*this);
    if (!buildsOnShow_ && !Build(*desktop->Display())) {
        toolTip_.reset();
        queue->Unregister(handle_);
        handle_ = 0;
        return false;
    }
    // A handler may destroy the window, which is why the steps below check IsCreated() again and
    // the result is read afresh at the end.
    RaiseCreateEvent();
    if (!buildsOnShow_)
        FocusFirstTabStop();
    // A template that is visible shows itself once its controls are built.
    if ((template_.style & kVisible) && IsCreated())
        SetVisible(true);
    return IsCreated();
}

bool WForm::Build(WDisplay& display) {
    // Must come first: it computes the rect_ that the platform window is made with.
    LayOut(display);
    native_ = display.CreateNativeWindow(handle_, DesktopKind(), DesktopTitle(text_), rect_);
    if (!native_)
        return false;
    // The dialog flag is set only when the owner has a platform window, so the dereference below
    // cannot meet null.
    if (DesktopKind().dialog)
        native_->SetOwner(*owner_->native_);
    // The template's own create code may give it another.
    if (!largeIcon_.IsEmpty()) {
        native_->SetIcons(largeIcon_, smallIcon_);
        largeIcon_ = {};
        smallIcon_ = {};
    } else if (WBitmap large, small; WLoadProgramIcon(32, large) && WLoadProgramIcon(16, small)) {
        native_->SetIcons(large, small);
    }
    InvalidateRect(GetClientRect());
    return true;
}

// The deferred part of the creation. A window that cannot be built is no window.
bool WForm::BuildForShowing() {
    WDesktop* desktop = WDesktop::Current();
    if (!desktop || !desktop->Display() || !Build(*desktop->Display())) {
        // CreateEvent has already fired by now, so the failure goes through Destroy and its
        // DestroyEvent, unlike a failed build inside CreateFromTemplate, which just takes the
        // handle back.
        Destroy();
        return false;
    }
    WEventData data;
    BuildEvent.Fire(this, &data);
    if (!IsCreated())
        return false;
    FocusFirstTabStop();
    return true;
}

// As a dialog does, the first tab stop starts with the focus.
void WForm::FocusFirstTabStop() {
    // A create or build handler may already have chosen a focus; that choice stands.
    if (focus_ || !IsCreated())
        return;
    if (const std::vector<WControl*> stops = TabStops(); !stops.empty())
        SetFocus(stops.front());
}

void WForm::LayOut(WDisplay& display) {
    // The base units must be known before DialogUnitsToPixels is called below.
    const WBaseUnits units = WMeasureBaseUnits(display.Fonts(), font_);
    baseUnitX_ = units.x;
    baseUnitY_ = units.y;
    scale_ = display.Scale();
    const WRect screen = display.ScreenBounds();
    if (FrameKind() == WFrameKind::FullScreen) {
        rect_ = screen;
    } else {
        // The template's position counts from the owner's corner, or the screen's without an
        // owner. With base units 6 and 13, a template at (20, 16) under an owner at (100, 50)
        // lands at (100 + 30, 50 + 26) = (130, 76).
        const WRect origin = owner_ ? owner_->GetRectangle() : screen;
        const WRect size =
            DialogUnitsToPixels({template_.x, template_.y, template_.cx, template_.cy});
        rect_ = {origin.x + size.x, origin.y + size.y, size.w, size.h};
    }
}

WFrameKind WForm::FrameKind() const {
    if (template_.style & kMaximize)
        return WFrameKind::FullScreen;
    // WS_CAPTION is two bits, border and dialog frame, so the whole mask is compared; a style with
    // just one of them has no title bar.
    if ((template_.style & kCaption) == kCaption)
        return WFrameKind::Captioned;
    return WFrameKind::Borderless;
}

WWindowKind WForm::DesktopKind() const {
    WWindowKind kind;
    kind.frame = FrameKind();
    // Win32 draws the boxes only with a system menu; a window without a caption has
    // none, but Alt+F4 still closes it.
    const bool sysMenu = (template_.style & kSysMenu) != 0;
    kind.closeBox = sysMenu || kind.frame != WFrameKind::Captioned;
    kind.minimizeBox = sysMenu && (template_.style & kMinimizeBox) != 0;
    kind.maximizeBox = sysMenu && (template_.style & kMaximizeBox) != 0;
    // Over a window the player sees. An owner still hidden (the start window under the
    // splash) shows nothing to be over: the window stands for the program on its own,
    // with a task-bar entry.
    kind.dialog = owner_ && owner_->native_ && owner_->GetVisible();
    kind.modal = kind.dialog && RunsModally();
    return kind;
}

WRect WForm::DialogUnitsToPixels(const WRect& units) const {
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. With base units 6 and 13, a 50 by 14 button becomes 75 by 23 pixels (22.75 rounded).
    return {WMulDiv(units.x, baseUnitX_, 4), WMulDiv(units.y, baseUnitY_, 8),
            WMulDiv(units.w, baseUnitX_, 4), WMulDiv(units.h, baseUnitY_, 8)};
}

// The first item wins when ids repeat. The pointer leads into template_, so it does not survive
// another CreateFromTemplate.
const WDialogItem* WForm::FindTemplateItem(int id) const {
    for (const WDialogItem& item : template_.items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

WControl* WForm::FindControl(int id) const {
    for (WControl* control : controls_) {
        if (control->GetId() == id)
            return control;
    }
    return nullptr;
}

void WForm::Destroy() {
    if (!IsCreated())
        return;
    WEventData data;
    // Fired while the handle, platform window and controls are still in place, so handlers can
    // read them.
    DestroyEvent.Fire(this, &data);
    capture_ = nullptr;
    focus_ = nullptr;
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
    toolTip_.reset();
    // The canvas may be drawing straight into the platform window's framebuffer, so it lets go
    // before that window is destroyed.
    canvas_.Detach();
    native_.reset();
    largeIcon_ = {};
    smallIcon_ = {};
    if (WMessageQueue* queue = WMessageQueue::Current())
        queue->Unregister(handle_);
    handle_ = 0;
    visible_ = false;
    closeWaiting_ = false;
}

void WForm::PostCloseRequest() {
    if (WMessageQueue* queue = WMessageQueue::Current(); queue && IsCreated())
        queue->PostClose(handle_);
}

void WForm::OnEndSession() {
    WEventData data;
    EndSessionEvent.Fire(this, &data);
}

void WForm::FireClose() {
    WEventData data;
    CloseEvent.Fire(this, &data);
}

void WForm::CenterOverOwner() {
    // A full-screen window covers the screen, panels included; the work area would
    // move it off its own bottom edge.
    if (FrameKind() == WFrameKind::FullScreen)
        return;
    // An owner that is not built yet has no laid-out rectangle to centre on.
    if (!owner_ || !owner_->IsBuilt()) {
        CenterInWorkArea();
        return;
    }
    const WRect o = owner_->GetRectangle();
    // An owner of 800 by 600 at (100, 100) puts a 300 by 200 window at (350, 300). A window larger
    // than its owner gets a negative offset and sticks out evenly on both sides, until the work
    // area limits it.
    WRect r = {o.x + (o.w - rect_.w) / 2, o.y + (o.h - rect_.h) / 2, rect_.w, rect_.h};
    if (WDesktop* desktop = WDesktop::Current(); desktop && desktop->Display())
        r = WKeepInside(r, desktop->Display()->WorkArea());
    SetRectangle(r);
}

void WForm::CenterInWorkArea() {
    WDesktop* desktop = WDesktop::Current();
    if (!desktop || !desktop->Display())
        return;
    const WRect area = desktop->Display()->WorkArea();
    const WRect r = {area.x + (area.w - rect_.w) / 2, area.y + (area.h - rect_.h) / 2, rect_.w,
                     rect_.h};
    SetRectangle(WKeepInside(r, area));
}

// Before the build the icons are kept for Build to hand over; before creation they are dropped.
void WForm::SetIcons(const WBitmap& large, const WBitmap& small) {
    if (native_) {
        native_->SetIcons(large, small);
    } else if (IsCreated()) {
        largeIcon_ = large;
        smallIcon_ = small;
    }
}

void WForm::BringToFront() {
    if (native_)
        native_->Raise();
}

void WForm::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    // visible_ is still false while this builds, so build handlers run on a hidden window, and a
    // failed build leaves it hidden.
    if (visible && IsCreated() && !native_ && !BuildForShowing())
        return;
    visible_ = visible;
    if (!native_)
        return;
    if (!visible) {
        native_->SetVisible(false);
        PostWaitingClose();
        return;
    }
    // A hidden window is neither moved nor painted: on X11 each move costs round trips
    // and its pixels would not be kept. Place it once, map it, then paint it.
    native_->SetBounds(rect_);
    native_->SetVisible(true);
    native_->Raise();
    InvalidateRect(GetClientRect());
    // Paints at once rather than at the queue's next paint request. PaintNow does nothing on a
    // hidden window, so visible_ has to be set before this.
    PaintNow();
    PostWaitingClose();
}

void WForm::PostWaitingClose() {
    // The flag is cleared before posting, so one held-back request leads to one close. If the
    // window is disabled or hidden again before the message arrives, OnMessage sets the flag anew.
    if (closeWaiting_ && enabled_ && visible_) {
        closeWaiting_ = false;
        PostCloseRequest();
    }
}

void WForm::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // A disabled window ignores the mouse, so the button's release would never reach the
        // control holding the capture; it is told now instead.
        ReleaseCapture();
        if (toolTip_)
            toolTip_->Hide();
    }
    PostWaitingClose();
}

void WForm::SetText(const WString& text) {
    text_ = text;
    if (native_)
        native_->SetTitle(DesktopTitle(text));
}

void WForm::SetRectangle(const WRect& rect) {
    const bool resized = rect.w != rect_.w || rect.h != rect_.h;
    rect_ = rect;
    // A mere move leaves the client pixels valid. rect_ is assigned first because GetClientRect
    // reads the new size from it.
    if (resized)
        InvalidateRect(GetClientRect());
    if (native_ && visible_)
        native_->SetBounds(rect_);
}

void WForm::SetCursor(const WCursor& cursor) {
    // True while DeliverMouse runs the move handlers; ShowPointer uses the momentary cursor
    // afterwards and then clears it.
    if (movingOverControl_) {
        momentary_ = cursor;
        momentaryPointer_ = true;
        return;
    }
    cursor_ = cursor;
    if (visible_ && enabled_)
        cursor.MakeCurrent();
}

void WForm::SetStackingOrder(const std::vector<WControl*>& frontToBack) {
    // The given list may be partial: nulls, other forms' controls and repeats are skipped, and
    // controls it leaves out follow behind in their old order. With A, B, C, D and a request of C,
    // A, C the result is C, A, B, D.
    std::vector<WControl*> ordered;
    for (WControl* control : frontToBack) {
        if (control && control->GetForm() == this &&
            std::find(ordered.begin(), ordered.end(), control) == ordered.end())
            ordered.push_back(control);
    }
    for (WControl* control : controls_) {
        if (std::find(ordered.begin(), ordered.end(), control) == ordered.end())
            ordered.push_back(control);
    }
    controls_ = std::move(ordered);
    Invalidate();
}

WControl* WForm::ControlAt(int x, int y) const {
    // The first match is the frontmost. Disabled controls count as well, so they shield what lies
    // behind them from the mouse.
    for (WControl* control : controls_) {
        if (control->GetVisible() && control->TakesMouse() &&
            control->GetRectangle().Contains(x, y))
            return control;
    }
    return nullptr;
}

void WForm::AdoptControl(WControl* control) {
    controls_.push_back(control);
}

void WForm::ForgetControl(WControl* control) {
    // The fields below are cleared directly, not through ReleaseCapture or SetFocus, because those
    // would call back into the control that is leaving.
    std::erase(controls_, control);
    if (capture_ == control)
        capture_ = nullptr;
    if (focus_ == control)
        focus_ = nullptr;
    if (static_cast<WControl*>(defaultButton_) == control)
        defaultButton_ = nullptr;
    if (static_cast<WControl*>(cancelButton_) == control)
        cancelButton_ = nullptr;
    if (toolTip_)
        toolTip_->Forget(control);
    for (WControl* other : controls_)
        other->OnSiblingGone(control);
    if (control->GetVisible())
        InvalidateRect(control->GetRectangle());
}

void WForm::Invalidate() {
    InvalidateRect(GetClientRect());
}

void WForm::InvalidateRect(const WRect& rect) {
    const WRect clipped = rect.Intersect(GetClientRect());
    if (clipped.IsEmpty())
        return;
    dirty_.Add(clipped);
    if (WMessageQueue* queue = WMessageQueue::Current(); queue && handle_)
        queue->RequestPaint(handle_);
}

void WForm::PaintNow() {
    // What changed while hidden waits: showing the window paints it whole.
    if (!native_ || !visible_ || dirty_.IsEmpty())
        return;
    // Must precede Take: a fresh canvas marks the whole client area dirty, and that has to be part
    // of this paint, or only the old rectangles would be drawn on it.
    PrepareCanvas();
    const std::vector<WRect> rects = dirty_.Take();
    for (const WRect& dirty : rects)
        PaintRect(dirty);
    canvas_.SetClip(GetClientRect());
    native_->Present(canvas_, rects);
}

void WForm::PrepareCanvas() {
    const WPixelSpan framebuffer = native_->Framebuffer();
    bool fresh = false;
    const WRect device = scale_.ToDevice(GetClientRect());
    if (framebuffer.pixels && framebuffer.width == device.w && framebuffer.height == device.h) {
        fresh = canvas_.Attach(framebuffer, scale_);
    } else if (canvas_.IsAttached() || canvas_.Width() != rect_.w || canvas_.Height() != rect_.h ||
               canvas_.Scale() != scale_) {
        // Pixels of the form's own replace a framebuffer that no longer fits, or a canvas of
        // another size or scale. Otherwise the canvas keeps its contents and only the dirty parts
        // are redrawn.
        canvas_.Resize(rect_.w, rect_.h, scale_);
        fresh = true;
    }
    if (fresh)
        dirty_.Add(GetClientRect());
}

void WForm::PaintRect(const WRect& dirty) {
    canvas_.SetClip(dirty);
    PaintBackground(canvas_, dirty);
    // Walks the list backwards, from the rearmost control to the front, so nearer controls cover
    // those behind.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        WControl* control = *it;
        if (!control->GetVisible() || control->GetRectangle().Intersect(dirty).IsEmpty())
            continue;
        // Keeps a control from drawing outside its own rectangle or over pixels that are not being
        // repainted.
        canvas_.SetClip(dirty.Intersect(control->GetRectangle()));
        control->Paint(canvas_);
    }
    // Widened again, since the last control's clip would cut the tooltip, which is drawn last to
    // lie over everything.
    canvas_.SetClip(dirty);
    if (toolTip_)
        toolTip_->Paint(canvas_);
}

void WForm::PaintBackground(WCanvas& canvas, const WRect& dirty) {
    canvas.Fill(dirty, backColor_);
}
