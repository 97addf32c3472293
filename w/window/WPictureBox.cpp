/*
 * Shows a picture, loaded through the settings' callback or handed to SetBitmap, and raises a
 * click where the style asks for it.
 */
#include "w/window/WPictureBox.h"

#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WPainter.h"

void WPictureBox::Apply(const Settings& settings) {
    ApplyLook({}, 0, false, settings.toolTip);
    WBitmap bitmap;
    if (settings.picture && settings.picture(bitmap))
        SetBitmap(bitmap);
}

void WPictureBox::SetBitmap(const WBitmap& bitmap) {
    bitmap_ = bitmap;
    Invalidate();
    ApplyAutoSize();
}

WSize WPictureBox::ContentSize() const {
    // Without a picture the present size is reported, so the control doesn't ask for 0 x 0.
    if (bitmap_.IsEmpty())
        return {rect_.w, rect_.h};
    return {bitmap_.GetWidth(), bitmap_.GetHeight()};
}

void WPictureBox::Paint(WCanvas& canvas) {
    canvas.Blit(bitmap_, rect_.x, rect_.y);
    if (exStyle_ & win32::WS_EX_STATICEDGE)
        WPainter::StaticEdge(canvas, rect_);
}

void WPictureBox::OnMouseUp(const WMouseEventData& at) {
    if (EndPress(at) && (style_ & win32::SS_NOTIFY))
        RaiseClick();
}
