/*
 * OnBound settles from the template item whether the control is a vertical line, a horizontal line
 * or a full frame, and Paint draws that shape.
 */
#include "w/window/WFrame.h"

#include "w/media/WDialogTemplate.h"
#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WPainter.h"

void WFrame::OnBound(const WDialogItem& item) {
    const std::uint32_t type = item.style & win32::SS_TYPEMASK;
    // The width is tested first, so an item of 1 by 1 becomes a vertical line.
    vertical_ = item.cx <= 1 || type == win32::SS_ETCHEDVERT;
    horizontal_ = !vertical_ && (item.cy <= 1 || type == win32::SS_ETCHEDHORZ);
}

void WFrame::Paint(WCanvas& canvas) {
    if (vertical_)
        WPainter::EtchedVLine(canvas, rect_.x, rect_.y, rect_.h);
    else if (horizontal_)
        WPainter::EtchedHLine(canvas, rect_.x, rect_.y, rect_.w);
    else
        WPainter::Etched(canvas, rect_);
}
