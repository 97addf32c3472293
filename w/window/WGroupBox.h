#pragma once

#include "w/media/WStyles.h"
#include "w/window/WControl.h"

// An etched frame with its caption set into the top edge, 7 pixels in from the left.
class WGroupBox : public WControl {
  public:
    static constexpr int kCaptionInset = 7;

    struct Settings {
        std::string_view font = {};
        int foreColor = 0;
    };
    void Apply(const Settings& settings);
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t style) {
        return controlClass == "Button" && (style & win32::BS_TYPEMASK) == win32::BS_GROUPBOX;
    }

    WGroupBox() = default;
    ~WGroupBox() override = default;

    void Paint(WCanvas& canvas) override;
    bool TakesMouse() const override { return false; }
};
