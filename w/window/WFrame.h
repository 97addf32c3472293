#pragma once

#include "w/media/WStyles.h"
#include "w/window/WControl.h"

// An etched rectangle (SS_ETCHEDFRAME); an item one dialog unit wide or high is drawn
// as an etched line instead, as the form designer's rules are.
class WFrame : public WControl {
  public:
    // An etched frame takes nothing.
    struct Settings {};
    void Apply(const Settings& /*settings*/) {}
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t style) {
        const std::uint32_t type = style & win32::SS_TYPEMASK;
        return controlClass == "Static" &&
               (type == win32::SS_ETCHEDFRAME || type == win32::SS_ETCHEDHORZ ||
                type == win32::SS_ETCHEDVERT);
    }

    WFrame() = default;
    ~WFrame() override = default;

    void Paint(WCanvas& canvas) override;
    bool TakesMouse() const override { return StaticTakesMouse(); }

  protected:
    void OnBound(const WDialogItem& item) override;

  private:
    bool vertical_ = false;
    bool horizontal_ = false;
};
