/*
 * Draws a push button and ties it to its form's Enter and Escape. The form holds which button is
 * the default, so SetDefault and IsDefault ask it and have no effect on an unbound button. Apply
 * therefore has to follow Bind for a role to take hold.
 */
#include "w/window/WCommandButton.h"

#include "w/media/WDialogTemplate.h"
#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WForm.h"
#include "w/window/WPainter.h"

void WCommandButton::Apply(const Settings& settings) {
    ApplyLook(settings.font, 0, false, settings.toolTip);
    if (settings.role == WButtonRole::Default)
        SetDefault(true);
    if (settings.role == WButtonRole::Cancel && form_)
        form_->SetCancelButton(this);
    if (settings.released)
        SetHighlighted(false);
}
#include "w/window/WTextPainter.h"

void WCommandButton::OnBound(const WDialogItem& item) {
    if ((item.style & win32::BS_TYPEMASK) == win32::BS_DEFPUSHBUTTON)
        SetDefault(true);
}

void WCommandButton::SetDefault(bool on) {
    if (!form_)
        return;
    // Switching off clears the form's default only while this button is it, so another button's
    // role survives.
    if (on)
        form_->SetDefaultButton(this);
    else if (IsDefault())
        form_->SetDefaultButton(nullptr);
}

bool WCommandButton::IsDefault() const {
    return form_ && form_->GetDefaultButton() == this;
}

char WCommandButton::Mnemonic() const {
    return WTextPainter::Mnemonic(text_);
}

bool WCommandButton::ShowsDefaultFrame() const {
    if (HasFocus())
        return true;
    const WControl* focus = form_ ? form_->GetFocus() : nullptr;
    // A focused push button takes Enter itself, so the default button gives up its frame until the
    // focus moves to another kind of control.
    return IsDefault() && !(focus && focus->IsPushButton());
}

void WCommandButton::Paint(WCanvas& canvas) {
    WRect r = rect_;
    if (ShowsDefaultFrame()) {
        canvas.Bevel(r, WSysColor::DarkShadow, WSysColor::DarkShadow);
        // The frame costs a pixel on each side: 75 x 23 leaves 73 x 21 for the face, text and
        // focus rectangle.
        r = {r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    }
    WPainter::Button(canvas, r, IsPushed());
    const WSize size = WTextPainter::Measure(font_, text_, true);
    const int shift = IsPushed() ? 1 : 0;
    WTextPainter::Draw(canvas, font_, text_, r.x + (r.w - size.w) / 2 + shift,
                       r.y + (r.h - size.h) / 2 + shift, foreColor_, true, enabled_);
    if (HasFocus())
        WPainter::FocusRect(canvas, {r.x + 3, r.y + 3, r.w - 6, r.h - 6});
}
