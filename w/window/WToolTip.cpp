/*
 * Shows a control's tip text once the mouse has stayed over that control for the delay. Track
 * notes the pointer and starts the timer, Elapsed ends the wait, and ShowAt stores the text and
 * rectangle that Paint later draws. Showing and hiding only invalidate rect_.
 */
#include "w/window/WToolTip.h"

#include <algorithm>

#include "w/window/WCanvas.h"
#include "w/window/WControl.h"
#include "w/window/WForm.h"
#include "w/window/WTextPainter.h"

namespace {
constexpr WColor kInfoBackground = WRgb(255, 255, 225);
// Below the tip of the arrow pointer, as the desktop places it.
constexpr int kBelowPointer = 20;
}  // namespace

WToolTip::WToolTip(WForm& form) : form_(form) {
    timer_.TimerEvent.Attach(this, &WToolTip::Elapsed);
}

WToolTip::~WToolTip() {
    timer_.TimerEvent.Detach(this, &WToolTip::Elapsed);
}

void WToolTip::Track(WControl* control, int x, int y) {
    x_ = x;
    y_ = y;
    // Moves within one control do not restart the delay; they only update where the tip will
    // appear.
    if (control == over_)
        return;
    Hide();
    over_ = control;
    if (control && !control->GetToolTip().IsEmpty())
        timer_.Start(kDelayMs);
}

void WToolTip::Hide() {
    timer_.Stop();
    if (shown_) {
        shown_ = false;
        form_.InvalidateRect(rect_);
    }
}

void WToolTip::Forget(WControl* control) {
    if (control != over_)
        return;
    Hide();
    // Cleared so that a later Elapsed cannot follow a pointer to this control.
    over_ = nullptr;
}

bool WToolTip::Elapsed(WObject*, WEventData*) {
    timer_.Stop();
    if (over_ && over_->GetVisible() && !over_->GetToolTip().IsEmpty())
        ShowAt(x_, y_ + kBelowPointer);
    return true;
}

void WToolTip::ShowAt(int x, int y) {
    text_ = over_->GetToolTip();
    const WFontSpec font;
    const WSize size = WTextPainter::Measure(font, text_, false);
    const WRect client = form_.GetClientRect();
    WRect r = {x, y, size.w + 6, size.h + 2};
    r.x = std::max(0, std::min(r.x, client.w - r.w));
    // No room below, so the tip goes above the pointer: with y_ 190, height 18 and client height
    // 200, its top becomes 170.
    if (r.Bottom() > client.h)
        r.y = std::max(0, y_ - r.h - 2);
    rect_ = r;
    shown_ = true;
    form_.InvalidateRect(rect_);
}

void WToolTip::Paint(WCanvas& canvas) const {
    if (!shown_ || rect_.Intersect(canvas.Clip()).IsEmpty())
        return;
    canvas.Fill(rect_, kInfoBackground);
    canvas.Bevel(rect_, WSysColor::Text, WSysColor::Text);
    WTextPainter::Draw(canvas, WFontSpec{}, text_, rect_.x + 3, rect_.y + 1, WSysColor::Text, false,
                       true);
}
