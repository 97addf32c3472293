/*
 * Keeps a checked flag and paints it as a sunken box with the text beside it. Press flips the flag
 * for the automatic styles and then raises the click, while SetChecked only stores and repaints,
 * so setting the state from code raises no click. ContentSize and Paint share the same box, gap
 * and text measures and have to change together.
 */
#include "w/window/WCheckBox.h"

#include <algorithm>

#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WPainter.h"
#include "w/window/WTextPainter.h"

void WCheckBox::Apply(const Settings& settings) {
    ApplyLook(settings.font, settings.foreColor, settings.autoSize, settings.toolTip);
    // False leaves the present state alone; it does not uncheck.
    if (settings.checked)
        SetChecked(true);
}

void WCheckBox::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    Invalidate();
}

bool WCheckBox::TogglesItself() const {
    const std::uint32_t type = style_ & win32::BS_TYPEMASK;
    return type == win32::BS_AUTOCHECKBOX || type == win32::BS_AUTO3STATE;
}

char WCheckBox::Mnemonic() const {
    return WTextPainter::Mnemonic(text_);
}

WSize WCheckBox::ContentSize() const {
    // A text of 40 x 13 gives 13 + 4 + 40 + 2 = 59 across and max(13, 15) = 15 down.
    const WSize text = WTextPainter::Measure(font_, text_, true);
    // Room for the focus rectangle around the text.
    return {kBox + kTextGap + text.w + 2, std::max(kBox, text.h + 2)};
}

void WCheckBox::Paint(WCanvas& canvas) {
    const int boxY = rect_.y + (rect_.h - kBox) / 2;
    const bool white = enabled_ && !IsPushed();
    WPainter::Sunken(canvas, {rect_.x, boxY, kBox, kBox},
                     white ? WSysColor::Window : WSysColor::Face);
    if (checked_)
        WPainter::CheckMark(canvas, rect_.x, boxY, enabled_ ? WSysColor::Text : WSysColor::Shadow);
    const WSize text = WTextPainter::Measure(font_, text_, true);
    const int textX = rect_.x + kBox + kTextGap;
    const int textY = rect_.y + (rect_.h - text.h) / 2;
    WTextPainter::Draw(canvas, font_, text_, textX, textY, foreColor_, true, enabled_);
    if (HasFocus())
        WPainter::FocusRect(canvas, {textX - 1, textY, text.w + 2, text.h});
}

void WCheckBox::Press() {
    if (TogglesItself())
        SetChecked(!checked_);
    // Raised last, so that handlers read the new state.
    RaiseClick();
}
