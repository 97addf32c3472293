/*
 * Holds the state shared by windows and controls, and has each visible change end in a virtual
 * hook. Setters store the new value first, so an override of Invalidate or OnGeometryChanged
 * already sees it.
 */
#include "w/window/WWindow.h"

void WWindow::SetRectangle(const WRect& rect) {
    if (rect == rect_)
        return;
    // The hook gets the old rectangle as its argument, since rect_ holds the new one by then.
    const WRect before = rect_;
    rect_ = rect;
    OnGeometryChanged(before);
}

void WWindow::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    Invalidate();
}

void WWindow::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Invalidate();
}

void WWindow::SetText(const WString& text) {
    text_ = text;
    Invalidate();
}

void WWindow::SetFont(std::string_view description) {
    SetFont(WParseFontDescription(description));
}

void WWindow::SetFont(const WFontSpec& font) {
    font_ = font;
    Invalidate();
}

void WWindow::SetForeColorRgb(WColor color) {
    foreColor_ = color;
    Invalidate();
}

void WWindow::SetBackColorRgb(WColor color) {
    backColor_ = color;
    Invalidate();
}

void WWindow::Invalidate() {}

void WWindow::OnGeometryChanged(const WRect&) {
    Invalidate();
}

bool WWindow::RaiseCreateEvent() {
    WEventData data;
    return CreateEvent.Fire(this, &data);
}
