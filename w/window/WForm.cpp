#include "w/window/WForm.h"

#include <algorithm>

#include "w/app/WSystem.h"
#include "w/media/WModule.h"
#include "w/media/WStyles.h"
#include "w/window/WCommandButton.h"
#include "w/window/WControl.h"
#include "w/window/WDialogUnits.h"
#include "w/window/WDisplay.h"
#include "w/window/WFontEngine.h"
#include "w/window/WToolTip.h"

namespace {
constexpr std::uint32_t kVisible = win32::WS_VISIBLE;
constexpr std::uint32_t kCaption = win32::WS_CAPTION;
constexpr std::uint32_t kMaximize = win32::WS_MAXIMIZE;
}  // namespace

WForm::WForm() = default;

WForm::~WForm() {
    if (IsCreated())
        Destroy();
    for (WControl* control : controls_)
        control->form_ = nullptr;
}

bool WForm::CreateFromTemplate(WForm* owner, std::string_view name) {
    if (IsCreated())
        return false;
    WDialogTemplate loaded;
    if (!LoadDialogTemplate(WModule::Program(), name, loaded))
        return false;
    return CreateFromTemplate(owner, std::move(loaded));
}

bool WForm::CreateFromTemplate(WForm* owner, WDialogTemplate made) {
    WSystem* system = WSystem::Current();
    WMessageQueue* queue = WMessageQueue::Current();
    if (IsCreated() || !system || !system->Display() || !queue)
        return false;
    template_ = std::move(made);
    owner_ = owner;
    text_ = template_.caption;
    font_ = {WPointsToPixels(template_.pointSize > 0 ? template_.pointSize : 8), false};
    LayOut(*system->Display());
    handle_ = queue->Register(this);
    native_ = system->Display()->CreateNativeWindow(handle_, FrameKind(), text_, rect_);
    if (!native_) {
        queue->Unregister(handle_);
        handle_ = 0;
        return false;
    }
    visible_ = false;
    enabled_ = true;
    InvalidateRect(GetClientRect());
    toolTip_ = std::make_unique<WToolTip>(*this);
    RaiseCreateEvent();
    // As a dialog does, the first tab stop starts with the focus.
    if (!focus_ && IsCreated()) {
        if (const std::vector<WControl*> stops = TabStops(); !stops.empty())
            SetFocus(stops.front());
    }
    // A template that is visible shows itself once its controls are built.
    if ((template_.style & kVisible) && IsCreated())
        SetVisible(true);
    return IsCreated();
}

void WForm::LayOut(WDisplay& display) {
    const WBaseUnits units = WMeasureBaseUnits(display.Fonts(), font_);
    baseUnitX_ = units.x;
    baseUnitY_ = units.y;
    const WRect screen = display.ScreenBounds();
    if (FrameKind() == WFrameKind::FullScreen) {
        rect_ = screen;
    } else {
        const WRect origin = owner_ ? owner_->GetRectangle() : screen;
        const WRect size =
            DialogUnitsToPixels({template_.x, template_.y, template_.cx, template_.cy});
        rect_ = {origin.x + size.x, origin.y + size.y, size.w, size.h};
    }
    canvas_.Resize(rect_.w, rect_.h);
}

WFrameKind WForm::FrameKind() const {
    if (template_.style & kMaximize)
        return WFrameKind::FullScreen;
    if ((template_.style & kCaption) == kCaption)
        return WFrameKind::Captioned;
    return WFrameKind::Borderless;
}

WRect WForm::DialogUnitsToPixels(const WRect& units) const {
    return {WMulDiv(units.x, baseUnitX_, 4), WMulDiv(units.y, baseUnitY_, 8),
            WMulDiv(units.w, baseUnitX_, 4), WMulDiv(units.h, baseUnitY_, 8)};
}

const WDialogItem* WForm::FindTemplateItem(int id) const {
    for (const WDialogItem& item : template_.items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

void WForm::Destroy() {
    if (!IsCreated())
        return;
    WEventData data;
    DestroyEvent.Fire(this, &data);
    capture_ = nullptr;
    focus_ = nullptr;
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
    toolTip_.reset();
    native_.reset();
    if (WMessageQueue* queue = WMessageQueue::Current())
        queue->Unregister(handle_);
    handle_ = 0;
    visible_ = false;
}

void WForm::PostCloseRequest() {
    if (WMessageQueue* queue = WMessageQueue::Current(); queue && IsCreated())
        queue->PostClose(handle_);
}

void WForm::FireClose() {
    WEventData data;
    CloseEvent.Fire(this, &data);
}

void WForm::CenterOverOwner() {
    if (!owner_ || !owner_->IsCreated()) {
        CenterInWorkArea();
        return;
    }
    const WRect o = owner_->GetRectangle();
    WRect r = {o.x + (o.w - rect_.w) / 2, o.y + (o.h - rect_.h) / 2, rect_.w, rect_.h};
    if (WSystem* system = WSystem::Current(); system && system->Display())
        r = WKeepInside(r, system->Display()->WorkArea());
    SetRectangle(r);
}

void WForm::CenterInWorkArea() {
    WSystem* system = WSystem::Current();
    if (!system || !system->Display())
        return;
    const WRect area = system->Display()->WorkArea();
    const WRect r = {area.x + (area.w - rect_.w) / 2, area.y + (area.h - rect_.h) / 2, rect_.w,
                     rect_.h};
    SetRectangle(WKeepInside(r, area));
}

void WForm::SetIcons(const WBitmap& large, const WBitmap& small) {
    if (native_)
        native_->SetIcons(large, small);
}

void WForm::BringToFront() {
    if (native_)
        native_->Raise();
}

void WForm::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    if (!native_)
        return;
    if (visible) {
        InvalidateRect(GetClientRect());
        PaintNow();
    }
    native_->SetVisible(visible);
    if (visible)
        native_->Raise();
}

void WForm::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        ReleaseCapture();
        if (toolTip_)
            toolTip_->Hide();
    }
}

void WForm::SetText(const WString& text) {
    text_ = text;
    if (native_)
        native_->SetTitle(text);
}

void WForm::SetRectangle(const WRect& rect) {
    const bool resized = rect.w != rect_.w || rect.h != rect_.h;
    rect_ = rect;
    if (resized) {
        canvas_.Resize(rect.w, rect.h);
        InvalidateRect(GetClientRect());
    }
    if (native_)
        native_->SetBounds(rect_);
}

void WForm::SetCursor(const WCursor& cursor) {
    cursor_ = cursor;
    if (visible_ && enabled_)
        cursor.MakeCurrent();
}

void WForm::SetStackingOrder(const std::vector<WControl*>& frontToBack) {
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
    for (WControl* control : controls_) {
        if (control->GetVisible() && control->GetRectangle().Contains(x, y))
            return control;
    }
    return nullptr;
}

void WForm::AdoptControl(WControl* control) {
    controls_.push_back(control);
}

void WForm::ForgetControl(WControl* control) {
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
    InvalidateRect(control->GetRectangle());
}

WForm* WForm::GetActivePopup() const {
    WForm* popup = popup_;
    while (popup && popup->popup_)
        popup = popup->popup_;
    return popup;
}

void WForm::OnControlUnavailable(WControl* control) {
    if (capture_ == control)
        ReleaseCapture();
    if (focus_ == control)
        SetFocus(nullptr);
    if (toolTip_)
        toolTip_->Forget(control);
}

void WForm::ReleaseCapture() {
    WControl* had = capture_;
    capture_ = nullptr;
    if (had)
        had->OnCaptureLost();
}

void WForm::SetFocus(WControl* control) {
    if (control && (control->GetForm() != this || !control->TakesFocus()))
        return;
    if (control == focus_)
        return;
    WControl* before = focus_;
    focus_ = control;
    if (before)
        before->OnFocusChanged();
    if (control)
        control->OnFocusChanged();
    // The default frame follows a push button that has the focus.
    if (defaultButton_)
        defaultButton_->Invalidate();
}

void WForm::SetDefaultButton(WCommandButton* button) {
    if (defaultButton_)
        defaultButton_->Invalidate();
    defaultButton_ = button;
    if (button)
        button->Invalidate();
}

std::vector<WControl*> WForm::TabStops() const {
    std::vector<WControl*> stops;
    for (WControl* control : controls_) {
        if (control->IsTabStop() && control->GetVisible() && control->GetEnabled())
            stops.push_back(control);
    }
    return stops;
}

void WForm::MoveFocus(bool forward) {
    const std::vector<WControl*> stops = TabStops();
    if (stops.empty())
        return;
    const auto at = std::find(stops.begin(), stops.end(), focus_);
    if (at == stops.end()) {
        SetFocus(forward ? stops.front() : stops.back());
        return;
    }
    const std::size_t i = static_cast<std::size_t>(at - stops.begin());
    const std::size_t n = stops.size();
    SetFocus(stops[forward ? (i + 1) % n : (i + n - 1) % n]);
}

void WForm::Invalidate() {
    InvalidateRect(GetClientRect());
}

void WForm::InvalidateRect(const WRect& rect) {
    const WRect clipped = rect.Intersect(GetClientRect());
    if (clipped.IsEmpty())
        return;
    dirty_ = dirty_.Union(clipped);
    if (WMessageQueue* queue = WMessageQueue::Current(); queue && handle_)
        queue->RequestPaint(handle_);
}

void WForm::PaintNow() {
    if (!native_ || dirty_.IsEmpty())
        return;
    const WRect dirty = dirty_;
    dirty_ = {};
    canvas_.SetClip(dirty);
    PaintBackground(canvas_, dirty);
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        WControl* control = *it;
        if (!control->GetVisible() || control->GetRectangle().Intersect(dirty).IsEmpty())
            continue;
        canvas_.SetClip(dirty.Intersect(control->GetRectangle()));
        control->Paint(canvas_);
    }
    canvas_.SetClip(dirty);
    if (toolTip_)
        toolTip_->Paint(canvas_);
    canvas_.SetClip(GetClientRect());
    if (visible_)
        native_->Present(canvas_, dirty);
}

void WForm::PaintBackground(WCanvas& canvas, const WRect& dirty) {
    canvas.Fill(dirty, backColor_);
}

void WForm::OnMessage(const WMessage& message) {
    switch (message.kind) {
        case WMessageKind::Close:
            FireClose();
            return;
        case WMessageKind::Input:
            if (message.input.kind == WInputKind::Exposed) {
                Invalidate();
                return;
            }
            // A window under a modal one takes no input, as on Win32.
            if (!enabled_ || !visible_)
                return;
            OnInput(message.input);
            return;
        default:
            return;
    }
}

void WForm::OnInput(const WInput& input) {
    switch (input.kind) {
        case WInputKind::CloseBox:
            FireClose();
            return;
        case WInputKind::MouseMove:
        case WInputKind::ButtonDown:
        case WInputKind::ButtonUp:
            RouteMouse(input);
            return;
        case WInputKind::KeyDown:
            HandleKey(input.key, input.modifiers);
            return;
        case WInputKind::Text:
            if (focus_ && focus_->GetEnabled() && !(input.modifiers & (WModAlt | WModCtrl)))
                focus_->OnText(WString::FromUtf8(input.text));
            return;
        default:
            return;
    }
}

void WForm::RouteMouse(const WInput& input) {
    WControl* hit = ControlAt(input.x, input.y);
    WControl* control = capture_ ? capture_ : hit;
    WWindow* target = control ? static_cast<WWindow*>(control) : this;
    if (input.kind == WInputKind::MouseMove && toolTip_)
        toolTip_->Track(hit, input.x, input.y);
    else if (toolTip_)
        toolTip_->Hide();
    if (control && !control->GetEnabled())
        return;
    WMouseEventData data;
    const WRect r = control ? control->GetRectangle() : WRect{};
    data.x = input.x - r.x;
    data.y = input.y - r.y;
    data.button = input.button;
    data.modifiers = input.modifiers;
    DeliverMouse(control, target, input, data);
}

void WForm::DeliverMouse(WControl* control, WWindow* target, const WInput& input,
                         const WMouseEventData& data) {
    WMouseEventData event = data;
    if (input.kind == WInputKind::MouseMove) {
        WControl* over = ControlAt(input.x, input.y);
        UpdatePointer(over ? static_cast<WWindow*>(over) : this);
        if (control)
            control->OnMouseMove(data);
        target->MouseMoveEvent.Fire(target, &event);
        return;
    }
    if (input.kind == WInputKind::ButtonDown) {
        capture_ = control && control->CapturesMouse() ? control : nullptr;
        if (control)
            control->OnMouseDown(data);
        if (input.button == WMouseButton::Left)
            target->LeftButtonDownEvent.Fire(target, &event);
        return;
    }
    capture_ = nullptr;
    if (input.button == WMouseButton::Left)
        target->LeftButtonUpEvent.Fire(target, &event);
    if (input.button == WMouseButton::Right)
        target->RightButtonUpEvent.Fire(target, &event);
    // Last: a click may end the dialog or run a whole modal window.
    if (control && std::find(controls_.begin(), controls_.end(), control) != controls_.end())
        control->OnMouseUp(data);
}

void WForm::HandleKey(WKey key, unsigned modifiers) {
    if (key == WKey::F4 && (modifiers & WModAlt)) {
        FireClose();
        return;
    }
    if (modifiers & WModAlt) {
        PressMnemonic(key);
        return;
    }
    if (focus_ && focus_->GetEnabled() && focus_->OnKeyDown(key, modifiers))
        return;
    HandleDialogKey(key, modifiers);
}

bool WForm::HandleDialogKey(WKey key, unsigned modifiers) {
    switch (key) {
        case WKey::Tab:
            MoveFocus((modifiers & WModShift) == 0);
            return true;
        case WKey::Enter: {
            WControl* button = focus_ && focus_->IsPushButton() ? focus_ : defaultButton_;
            if (button && button->GetEnabled())
                button->Press();
            return true;
        }
        case WKey::Escape:
            if (cancelButton_ && cancelButton_->GetEnabled())
                cancelButton_->Press();
            return true;
        default:
            break;
    }
    if (!focus_)
        return false;
    const std::vector<WControl*> all = controls_;
    for (WControl* control : all) {
        if (control->GetEnabled() && control->OnPartnerKey(focus_, key))
            return true;
    }
    return false;
}

void WForm::PressMnemonic(WKey key) {
    const auto code = static_cast<std::uint32_t>(key);
    if (code == 0 || code >= 0x100)
        return;
    for (WControl* control : controls_) {
        if (control->GetVisible() && control->GetEnabled() &&
            static_cast<std::uint32_t>(static_cast<unsigned char>(control->Mnemonic())) == code) {
            if (control->TakesFocus())
                SetFocus(control);
            control->Press();
            return;
        }
    }
}

void WForm::UpdatePointer(WWindow* over) {
    const WCursor& own = over->GetCursor();
    (own.IsEmpty() ? cursor_ : own).MakeCurrent();
}
