/*
 * Steps a number with two arrows and keeps it matched with the text of a partner box. Mouse
 * presses, timer repeats and the partner's Up and Down keys all end in Step, which takes the
 * current value, moves it by one and passes it to SetPosition to be clamped, stored and written
 * out. The pushed arrow is shared state: it keeps the timer going and decides which button is
 * painted sunken.
 */
#include "w/window/WUpDown.h"

#include <algorithm>

#include "w/core/WIntegerText.h"
#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WForm.h"
#include "w/window/WPainter.h"

namespace {
// The arrows overlap the partner's sunken edge by this much.
constexpr int kOverlap = 2;

bool HoldsNumber(const WString& text) {
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            return true;
    }
    return false;
}
}  // namespace

void WUpDown::Apply(const Settings& settings) {
    if (settings.partner != 0 && form_)
        SetBuddy(form_->FindControl(settings.partner));
    // The range goes before the position, which is clamped on arrival: 150 for a range of 0 to 200
    // would be cut to 100 by the default range.
    if (settings.range)
        SetRange(settings.range->low, settings.range->high);
    if (settings.position)
        SetPosition(*settings.position);
}

void WUpDown::SetBuddy(WControl* partner) {
    buddy_ = partner;
    if (!partner)
        return;
    if (style_ & win32::UDS_ALIGNRIGHT) {
        const WRect p = partner->GetRectangle();
        // A partner at x 10, 60 wide, with arrows 16 wide shrinks to 46; the arrows go to x 54 and
        // end at 70, the partner's old right edge.
        const int partnerWidth = std::max(p.w - rect_.w + kOverlap, 0);
        partner->SetSize(partnerWidth, p.h);
        SetRectangle({p.x + partnerWidth - kOverlap, p.y, rect_.w, p.h});
    }
    if (style_ & win32::UDS_SETBUDDYINT)
        partner->SetText(WString::Format("%d", position_));
}

void WUpDown::SetRange(int low, int high) {
    low_ = low;
    high_ = high;
    // Setting the position again pulls it into the new range and refreshes the partner's number.
    SetPosition(position_);
}

void WUpDown::SetPosition(int position) {
    position_ = std::clamp(position, std::min(low_, high_), std::max(low_, high_));
    if (buddy_ && (style_ & win32::UDS_SETBUDDYINT))
        buddy_->SetText(WString::Format("%d", position_));
}

int WUpDown::CurrentValue() const {
    // A number typed into the partner wins over the stored position; text without a digit, such as
    // an empty box, falls back to it.
    if (buddy_ && (style_ & win32::UDS_SETBUDDYINT) && HoldsNumber(buddy_->GetText()))
        return ReadInteger(buddy_->GetText().View());
    return position_;
}

void WUpDown::Step(int direction) {
    const int low = std::min(low_, high_);
    const int high = std::max(low_, high_);
    const bool wraps = (style_ & win32::UDS_WRAP) != 0;
    // A reversed range turns the direction round: with low 100 and high 0, an up step takes 40 to
    // 39.
    int next = CurrentValue() + (low_ <= high_ ? direction : -direction);
    if (next > high)
        next = wraps ? low : high;
    if (next < low)
        next = wraps ? high : low;
    SetPosition(next);
}

namespace {
constexpr std::uint32_t kRepeatDelayMs = 500;
constexpr std::uint32_t kRepeatIntervalMs = 100;
}  // namespace

WUpDown::WUpDown() {
    repeat_.TimerEvent.Attach(this, &WUpDown::Repeat);
}

WUpDown::~WUpDown() {
    repeat_.TimerEvent.Detach(this, &WUpDown::Repeat);
}

void WUpDown::SetPushed(Arrow arrow) {
    // Leaving early here keeps the running delay from starting over.
    if (arrow == pushed_)
        return;
    pushed_ = arrow;
    if (arrow == Arrow::None) {
        repeat_.Stop();
    } else {
        repeat_.Start(kRepeatDelayMs);
    }
    Invalidate();
}

bool WUpDown::Repeat(WObject*, WEventData*) {
    if (pushed_ == Arrow::None) {
        repeat_.Stop();
        return false;
    }
    // From the first repeat on, the short interval replaces the initial delay.
    repeat_.Start(kRepeatIntervalMs);
    Step(pushed_ == Arrow::Up ? 1 : -1);
    return false;
}

void WUpDown::OnMouseDown(const WMouseEventData& at) {
    WControl::OnMouseDown(at);
    if (at.button != WMouseButton::Left)
        return;
    // The split matches Paint: at height 23, rows 0 to 10 step up and the other 12 step down.
    const bool up = at.y < rect_.h / 2;
    SetPushed(up ? Arrow::Up : Arrow::Down);
    Step(up ? 1 : -1);
}

void WUpDown::OnMouseUp(const WMouseEventData& at) {
    EndPress(at);
    SetPushed(Arrow::None);
}

void WUpDown::OnCaptureLost() {
    WControl::OnCaptureLost();
    SetPushed(Arrow::None);
}

void WUpDown::OnSiblingGone(WControl* gone) {
    // The partner isn't owned, so the pointer is dropped before a later step could use it.
    if (gone == buddy_)
        buddy_ = nullptr;
}

bool WUpDown::OnPartnerKey(WControl* focused, WKey key) {
    if (!buddy_ || focused != buddy_ || !(style_ & win32::UDS_ARROWKEYS))
        return false;
    if (key != WKey::Up && key != WKey::Down)
        return false;
    Step(key == WKey::Up ? 1 : -1);
    return true;
}

void WUpDown::Paint(WCanvas& canvas) {
    const int half = rect_.h / 2;
    const WRect top = {rect_.x, rect_.y, rect_.w, half};
    const WRect bottom = {rect_.x, rect_.y + half, rect_.w, rect_.h - half};
    WPainter::Button(canvas, top, pushed_ == Arrow::Up);
    WPainter::Button(canvas, bottom, pushed_ == Arrow::Down);
    const int cx = rect_.x + rect_.w / 2;
    const int upShift = pushed_ == Arrow::Up ? 1 : 0;
    const int downShift = pushed_ == Arrow::Down ? 1 : 0;
    const WColor color = enabled_ ? WSysColor::Text : WSysColor::Shadow;
    WPainter::Arrow(canvas, cx + upShift, top.y + top.h / 2 + upShift, true, color);
    WPainter::Arrow(canvas, cx + downShift, bottom.y + bottom.h / 2 + downShift, false, color);
}
