// How a form hands its input on: the mouse to the control under it (or the one holding
// the capture), keys to the focused control, and the dialog keys to the buttons.
#include <algorithm>

#include "w/window/WCommandButton.h"
#include "w/window/WControl.h"
#include "w/window/WForm.h"
#include "w/window/WToolTip.h"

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

void WForm::OnMessage(const WMessage& message) {
    switch (message.kind) {
        case WMessageKind::Close:
            // A request posted just before a modal window took over (or before this one
            // hid itself for it) would destroy this window, and with it perhaps the
            // modal one, under that window's running loop. It waits instead until this
            // window takes input again.
            if (!enabled_ || !visible_) {
                closeWaiting_ = true;
                return;
            }
            FireClose();
            return;
        case WMessageKind::Input:
            if (message.input.kind == WInputKind::Exposed) {
                Invalidate();
                return;
            }
            if (message.input.kind == WInputKind::Activated) {
                PassActivationOn();
                return;
            }
            if (!enabled_ || !visible_) {
                PassKeyboardOn(message.input);
                return;
            }
            OnInput(message.input);
            return;
        default:
            return;
    }
}

// A desktop may give the keyboard to a window that a modal one covers, for instance
// when the player clicks it; as on Win32, the modal window in front takes it over.
void WForm::PassActivationOn() {
    if (enabled_)
        return;
    if (WForm* popup = GetActivePopup(); popup && popup != this)
        popup->BringToFront();
}

// Some desktops never hand the keyboard to a window that opens over a full-screen one
// (sway marks it urgent instead), so the keys stay with its disabled owner. On Win32 a
// disabled window never keeps the keyboard: the modal window in front types them.
void WForm::PassKeyboardOn(const WInput& input) {
    const bool keyboard = input.kind == WInputKind::KeyDown || input.kind == WInputKind::KeyUp ||
                          input.kind == WInputKind::Text;
    if (!keyboard || enabled_)
        return;
    WForm* popup = GetActivePopup();
    if (popup && popup != this && popup->enabled_ && popup->visible_)
        popup->OnInput(input);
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
        // Read now: a handler may change the controls.
        const WCursor own = over ? over->GetCursor() : WCursor();
        movingOverControl_ = over != nullptr;
        momentaryPointer_ = false;
        if (control)
            control->OnMouseMove(data);
        target->MouseMoveEvent.Fire(target, &event);
        movingOverControl_ = false;
        ShowPointer(own);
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

// A control's own pointer; else one a handler gave just now; else the form's.
void WForm::ShowPointer(const WCursor& own) {
    if (!own.IsEmpty())
        own.MakeCurrent();
    else
        (momentaryPointer_ ? momentary_ : cursor_).MakeCurrent();
    momentaryPointer_ = false;
    momentary_ = WCursor();
}
