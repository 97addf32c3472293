#pragma once

#include "w/media/WBitmap.h"
#include "w/media/WStyles.h"
#include "w/window/WControl.h"

// Shows a bitmap from its top-left corner. With auto-size it takes exactly the
// picture's size; a static edge (WS_EX_STATICEDGE) is drawn inside that size.
class WPictureBox : public WControl {
  public:
    struct Settings {
        std::string_view toolTip = {};
        bool (*picture)(WBitmap&) = nullptr;  // loads what it shows from the start
    };
    void Apply(const Settings& settings);
    // A static item of a picture.
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t style) {
        const std::uint32_t type = style & win32::SS_TYPEMASK;
        return controlClass == "Static" && (type == win32::SS_ICON || type == win32::SS_BITMAP);
    }

    WPictureBox() = default;
    ~WPictureBox() override = default;

    void SetBitmap(const WBitmap& bitmap);
    const WBitmap& GetBitmap() const { return bitmap_; }

    void Paint(WCanvas& canvas) override;
    bool TakesMouse() const override { return StaticTakesMouse(); }
    void OnMouseUp(const WMouseEventData& at) override;

  protected:
    WSize ContentSize() const override;

  private:
    WBitmap bitmap_;
};
