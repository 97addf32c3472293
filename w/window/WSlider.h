#pragma once

#include <optional>

#include "w/window/WControl.h"
#include "w/window/WRange.h"

// A horizontal track bar: a thumb in a sunken channel. Dragging the thumb, a click
// beside it (one page towards the click) and the arrow, page, Home and End keys move
// it; every move the user makes raises ScrollEvent.
class WSlider : public WControl {
  public:
    static constexpr int kThumbWidth = 11;

    struct Settings {
        std::optional<WRange> range = {};
        std::optional<int> position = {};
        std::optional<int> pageSize = {};
        std::optional<int> tickFrequency = {};
    };
    void Apply(const Settings& settings);
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t /*style*/) {
        return controlClass == "msctls_trackbar32";
    }

    WSlider() = default;
    ~WSlider() override = default;

    void SetRange(int low, int high);
    int GetLow() const { return low_; }
    int GetHigh() const { return high_; }
    void SetPageSize(int size) { pageSize_ = size; }
    int GetPageSize() const { return pageSize_; }
    void SetLineSize(int size) { lineSize_ = size; }
    void SetTickFrequency(int frequency);
    int GetTickFrequency() const { return tickFrequency_; }
    void SetPosition(int position);
    int GetPosition() const { return position_; }
    // The thumb in client pixels of the form.
    WRect ThumbRectangle() const;

    WEvent<WEventData> ScrollEvent;

    void Paint(WCanvas& canvas) override;
    bool TakesFocus() const override { return true; }
    bool OnKeyDown(WKey key, unsigned modifiers) override;
    void OnMouseDown(const WMouseEventData& at) override;
    void OnMouseMove(const WMouseEventData& at) override;
    void OnMouseUp(const WMouseEventData& at) override;
    void OnCaptureLost() override;

  private:
    int ChannelLeft() const;
    int ChannelRight() const;
    int ThumbCentre(int position) const;
    int PositionAt(int x) const;
    // Moves the thumb as the user does and tells the handlers.
    void MoveBy(int position);
    void PaintTicks(WCanvas& canvas) const;

    int low_ = 0;
    int high_ = 100;
    int position_ = 0;
    int pageSize_ = 20;
    int lineSize_ = 1;
    int tickFrequency_ = 1;
    bool dragging_ = false;
    int grab_ = 0;
};
