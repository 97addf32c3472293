/*
 * Ties a control to one template item of a form and passes its changes on to that form. Bind fills
 * the fields and registers the control; from then on repaints, focus and loss of availability go
 * through form_, and the destructor has the form forget the control. An unbound control accepts
 * the same calls but reaches no form. A click spans two calls: OnMouseDown sets pressedOnMe_, and
 * EndPress judges and clears it.
 */
#include "w/window/WControl.h"

#include "w/media/WDialogTemplate.h"
#include "w/media/WStyles.h"
#include "w/window/WForm.h"

WControl::~WControl() {
    if (form_)
        form_->ForgetControl(this);
}

bool WControl::Bind(WForm* parent, int id) {
    // A control binds once; a second call fails and keeps the first binding.
    if (!parent || form_)
        return false;
    const WDialogItem* item = parent->FindTemplateItem(id);
    if (!item)
        return false;
    form_ = parent;
    id_ = id;
    style_ = item->style;
    exStyle_ = item->exStyle;
    text_ = item->text;
    font_ = parent->GetFont();
    rect_ = parent->DialogUnitsToPixels({item->x, item->y, item->cx, item->cy});
    visible_ = (item->style & win32::WS_VISIBLE) != 0;
    enabled_ = (item->style & win32::WS_DISABLED) == 0;
    backColor_ = parent->GetBackColor();
    // Registered before OnBound, since an override may already name this control to the form, as a
    // default push button does.
    parent->AdoptControl(this);
    OnBound(*item);
    Invalidate();
    return true;
}

void WControl::ApplyLook(std::string_view font, int foreColor, bool autoSize,
                         std::string_view toolTip) {
    if (!font.empty())
        SetFont(font);
    if (foreColor != 0)
        SetForeColor(foreColor);
    // Comes after the font, so that the first measurement uses it.
    if (autoSize)
        SetAutoSize(true);
    if (!toolTip.empty())
        SetToolTip(WString(toolTip));
}

// A hidden control shows nothing that a change could touch.
void WControl::Invalidate() {
    if (form_ && visible_)
        form_->InvalidateRect(rect_);
}

void WControl::SetText(const WString& text) {
    WWindow::SetText(text);
    ApplyAutoSize();
}

void WControl::SetFont(const WFontSpec& font) {
    WWindow::SetFont(font);
    ApplyAutoSize();
}

void WControl::SetVisible(bool visible) {
    const bool wasVisible = visible_;
    WWindow::SetVisible(visible);
    if (!visible && form_) {
        // Goes straight to the form, because Invalidate skips a control that is already hidden.
        if (wasVisible)
            form_->InvalidateRect(rect_);
        form_->OnControlUnavailable(this);
    }
}

void WControl::SetEnabled(bool enabled) {
    WWindow::SetEnabled(enabled);
    if (!enabled && form_)
        form_->OnControlUnavailable(this);
}

void WControl::SetAutoSize(bool on) {
    autoSize_ = on;
    ApplyAutoSize();
}

void WControl::ApplyAutoSize() {
    if (!autoSize_)
        return;
    const WSize size = ContentSize();
    SetSize(size.w, size.h);
}

bool WControl::HasFocus() const {
    return form_ && form_->GetFocus() == this;
}

void WControl::SetFocus() {
    if (form_)
        form_->SetFocus(this);
}

bool WControl::IsTabStop() const {
    return (style_ & win32::WS_TABSTOP) != 0 && TakesFocus();
}

bool WControl::StaticTakesMouse() const {
    return (style_ & win32::SS_NOTIFY) != 0;
}

void WControl::Paint(WCanvas&) {}

bool WControl::OnKeyDown(WKey, unsigned) {
    return false;
}

void WControl::OnText(const WString&) {}

void WControl::OnMouseDown(const WMouseEventData& at) {
    // Pressing another button while the left one is held drops the pending click.
    pressedOnMe_ = at.button == WMouseButton::Left;
    if (pressedOnMe_ && TakesFocus())
        SetFocus();
}

void WControl::OnMouseMove(const WMouseEventData&) {}

void WControl::OnMouseUp(const WMouseEventData& at) {
    EndPress(at);
}

bool WControl::EndPress(const WMouseEventData& at) {
    // Read before the flag is cleared below; releasing another button leaves the left press
    // pending.
    const bool click = pressedOnMe_ && at.button == WMouseButton::Left && IsOver(at);
    if (at.button == WMouseButton::Left)
        pressedOnMe_ = false;
    return click;
}

void WControl::OnCaptureLost() {
    pressedOnMe_ = false;
}

void WControl::RaiseClick() {
    WEventData data;
    ClickEvent.Fire(this, &data);
}

void WControl::OnBound(const WDialogItem&) {}

void WControl::OnGeometryChanged(const WRect& before) {
    // The old place is repainted as well as the new one, or the control would leave its image
    // behind.
    if (form_ && visible_)
        form_->InvalidateRect(before);
    Invalidate();
}
