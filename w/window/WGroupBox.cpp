#include "w/window/WGroupBox.h"

#include "w/window/WCanvas.h"
#include "w/window/WPainter.h"
#include "w/window/WTextPainter.h"

void WGroupBox::Apply(const Settings& settings) {
    ApplyLook(settings.font, settings.foreColor, false, {});
}

void WGroupBox::Paint(WCanvas& canvas) {
    const WSize text = WTextPainter::Measure(font_, text_, true);
    const int top = rect_.y + text.h / 2;
    WPainter::Etched(canvas, {rect_.x, top, rect_.w, rect_.Bottom() - top});
    if (text_.IsEmpty())
        return;
    // The caption interrupts the frame: a gap of face colour one pixel wider each side.
    const int x = rect_.x + kCaptionInset;
    canvas.Fill({x, rect_.y, text.w + 2, text.h}, backColor_);
    WTextPainter::Draw(canvas, font_, text_, x + 1, rect_.y, foreColor_, true, enabled_);
}
