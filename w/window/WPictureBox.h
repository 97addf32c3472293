#pragma once

#include "w/media/WBitmap.h"
#include "w/window/WControl.h"

// Shows a bitmap from its top-left corner. With auto-size it takes exactly the
// picture's size; a static edge (WS_EX_STATICEDGE) is drawn inside that size.
class WPictureBox : public WControl {
  public:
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
