/*
 * Turns mouse and key input into Press(): the base class and EndPress track the press, while
 * pushed_ holds just the look. Space calls Press() without showing the pushed state.
 */
#include "w/window/WPushControl.h"

bool WPushControl::OnKeyDown(WKey key, unsigned) {
    if (key != WKey::Space)
        return false;
    Press();
    return true;
}

void WPushControl::SetPushed(bool pushed) {
    if (pushed == pushed_)
        return;
    pushed_ = pushed;
    Invalidate();
}

void WPushControl::OnMouseDown(const WMouseEventData& at) {
    WControl::OnMouseDown(at);
    if (at.button == WMouseButton::Left)
        SetPushed(true);
}

void WPushControl::OnMouseMove(const WMouseEventData& at) {
    if (pressedOnMe_)
        SetPushed(IsOver(at));
}

void WPushControl::OnMouseUp(const WMouseEventData& at) {
    const bool click = EndPress(at);
    // Raised again before Press(), so its handlers find the control unpushed.
    SetPushed(false);
    if (click)
        Press();
}

void WPushControl::OnCaptureLost() {
    WControl::OnCaptureLost();
    SetPushed(false);
}
