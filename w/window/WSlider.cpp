/*
 * Maps positions to pixels along a channel and back, and moves the thumb from keys, clicks and
 * drags. User input ends in MoveBy, which goes through SetPosition and fires ScrollEvent only when
 * the position has changed; calling SetPosition or SetRange directly fires nothing. A drag lives
 * in dragging_ and grab_ from the press on the thumb until the button is released or the capture
 * is lost.
 */
#include "w/window/WSlider.h"

#include <algorithm>

#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WPainter.h"

namespace {
constexpr int kChannelHeight = 4;
constexpr int kChannelInset = 8;
constexpr int kTickLength = 3;
}  // namespace

void WSlider::Apply(const Settings& settings) {
    // The range goes first because SetPosition clamps to it: against the default 0 to 100, a
    // position of 150 meant for a range up to 200 would end at 100.
    if (settings.range)
        SetRange(settings.range->low, settings.range->high);
    if (settings.position)
        SetPosition(*settings.position);
    if (settings.pageSize)
        SetPageSize(*settings.pageSize);
    if (settings.tickFrequency)
        SetTickFrequency(*settings.tickFrequency);
}

void WSlider::SetRange(int low, int high) {
    low_ = std::min(low, high);
    high_ = std::max(low, high);
    SetPosition(position_);
}

void WSlider::SetTickFrequency(int frequency) {
    tickFrequency_ = frequency;
    Invalidate();
}

void WSlider::SetPosition(int position) {
    position = std::clamp(position, low_, high_);
    if (position == position_)
        return;
    position_ = position;
    Invalidate();
}

int WSlider::ChannelLeft() const {
    return rect_.x + kChannelInset;
}

int WSlider::ChannelRight() const {
    return rect_.Right() - kChannelInset;
}

int WSlider::ThumbCentre(int position) const {
    const int span = std::max(high_ - low_, 1);
    const int width = ChannelRight() - ChannelLeft() - 1;
    // The long long product keeps a wide range from overflowing. With 0 to 100 on a width of 200,
    // position 25 lies 50 pixels in.
    return ChannelLeft() + static_cast<int>(static_cast<long long>(position - low_) * width / span);
}

int WSlider::PositionAt(int x) const {
    const int width = std::max(ChannelRight() - ChannelLeft() - 1, 1);
    const long long offset = std::clamp(x - ChannelLeft(), 0, width);
    const long long span = high_ - low_;
    // Half the width is added to round to the nearest position: on that same scale, 51 pixels give
    // 5200 / 200 = 26.
    return low_ + static_cast<int>((offset * span + width / 2) / width);
}

WRect WSlider::ThumbRectangle() const {
    const int height = std::clamp(rect_.h - 4, 8, 21);
    const int top = rect_.y + (rect_.h - height) / 2;
    return {ThumbCentre(position_) - kThumbWidth / 2, top, kThumbWidth, height};
}

void WSlider::MoveBy(int position) {
    const int before = position_;
    SetPosition(position);
    if (position_ == before)
        return;
    WEventData data;
    ScrollEvent.Fire(this, &data);
}

bool WSlider::OnKeyDown(WKey key, unsigned) {
    switch (key) {
        case WKey::Left:
        case WKey::Up:
            MoveBy(position_ - lineSize_);
            return true;
        case WKey::Right:
        case WKey::Down:
            MoveBy(position_ + lineSize_);
            return true;
        case WKey::PageUp:
            MoveBy(position_ - pageSize_);
            return true;
        case WKey::PageDown:
            MoveBy(position_ + pageSize_);
            return true;
        case WKey::Home:
            MoveBy(low_);
            return true;
        case WKey::End:
            MoveBy(high_);
            return true;
        default:
            return false;
    }
}

void WSlider::OnMouseDown(const WMouseEventData& at) {
    WControl::OnMouseDown(at);
    if (at.button != WMouseButton::Left)
        return;
    const int x = rect_.x + at.x;
    const WRect thumb = ThumbRectangle();
    if (thumb.Contains(x, rect_.y + at.y)) {
        dragging_ = true;
        // The distance from the thumb's centre is kept and taken off again in OnMouseMove, so the
        // thumb doesn't jump to the pointer when a drag begins.
        grab_ = x - ThumbCentre(position_);
        return;
    }
    MoveBy(x < thumb.x ? position_ - pageSize_ : position_ + pageSize_);
}

void WSlider::OnMouseMove(const WMouseEventData& at) {
    if (dragging_)
        MoveBy(PositionAt(rect_.x + at.x - grab_));
}

void WSlider::OnMouseUp(const WMouseEventData& at) {
    EndPress(at);
    dragging_ = false;
}

void WSlider::OnCaptureLost() {
    WControl::OnCaptureLost();
    dragging_ = false;
}

void WSlider::PaintTicks(WCanvas& canvas) const {
    if ((style_ & win32::TBS_NOTICKS) || tickFrequency_ <= 0)
        return;
    const int y = ThumbRectangle().Bottom() + 1;
    // Without TBS_AUTOTICKS the step is the whole range, which leaves ticks at the two ends. The
    // minimum of 1 keeps the loop from running forever when low_ equals high_.
    const int step = (style_ & win32::TBS_AUTOTICKS) ? tickFrequency_ : std::max(high_ - low_, 1);
    for (int v = low_; v <= high_; v += step)
        canvas.VLine(ThumbCentre(v), y, kTickLength, WSysColor::Text);
    // The steps can miss the end: 0 to 100 by 30 stops at 90, so the last tick is drawn on its
    // own.
    canvas.VLine(ThumbCentre(high_), y, kTickLength, WSysColor::Text);
}

void WSlider::Paint(WCanvas& canvas) {
    const int channelTop = rect_.y + (rect_.h - kChannelHeight) / 2;
    WPainter::Sunken(
        canvas, {ChannelLeft() - 2, channelTop, ChannelRight() - ChannelLeft() + 4, kChannelHeight},
        WSysColor::Window);
    WPainter::Button(canvas, ThumbRectangle(), false);
    PaintTicks(canvas);
    if (HasFocus())
        WPainter::FocusRect(canvas, rect_);
}
