#pragma once

#include <optional>
#include "w/app/WTimer.h"

#include "w/window/WControl.h"
#include "w/window/WRange.h"

// The pair of small arrow buttons beside a partner box. Each press steps the position
// by one within its range; with UDS_WRAP it wraps around at the ends, with
// UDS_SETBUDDYINT the position is written into the partner as a decimal number and
// read back from it before each step, with UDS_ARROWKEYS Up and Down step it while the
// partner has the focus. An arrow held down steps again after half a second, and then
// ten times a second until it is let go.
class WUpDown : public WControl {
  public:
    struct Settings {
        int partner = 0;  // the template item of the box it steps; it is set first
        std::optional<WRange> range = {};
        std::optional<int> position = {};
    };
    void Apply(const Settings& settings);
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t /*style*/) {
        return controlClass == "msctls_updown32";
    }

    WUpDown();
    ~WUpDown() override;

    // With UDS_ALIGNRIGHT the arrows move onto the partner's right edge, which gives up
    // the room they take.
    void SetBuddy(WControl* partner);
    WControl* GetBuddy() const { return buddy_; }
    void SetRange(int low, int high);
    int GetLow() const { return low_; }
    int GetHigh() const { return high_; }
    void SetPosition(int position);
    int GetPosition() const { return position_; }
    // One step up (+1) or down (-1), as an arrow press makes it.
    void Step(int direction);

    void Paint(WCanvas& canvas) override;
    bool CapturesMouse() const override { return true; }
    void OnMouseDown(const WMouseEventData& at) override;
    void OnMouseUp(const WMouseEventData& at) override;
    void OnCaptureLost() override;
    void OnSiblingGone(WControl* gone) override;
    bool OnPartnerKey(WControl* focused, WKey key) override;

  private:
    enum class Arrow { None, Up, Down };
    void SetPushed(Arrow arrow);
    bool Repeat(WObject* source, WEventData* data);
    int CurrentValue() const;

    WControl* buddy_ = nullptr;
    int low_ = 0;
    int high_ = 100;
    int position_ = 0;
    Arrow pushed_ = Arrow::None;
    WTimer repeat_;
};
