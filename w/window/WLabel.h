#pragma once

#include <vector>

#include "w/window/WControl.h"

// A static text. It paints only its text, so what lies behind it shows through: the
// face of a grey form, the black of the playing field.
class WLabel : public WControl {
  public:
    WLabel() = default;
    ~WLabel() override = default;

    void Paint(WCanvas& canvas) override;
    bool TakesMouse() const override { return StaticTakesMouse(); }
    void OnMouseUp(const WMouseEventData& at) override;

  protected:
    WSize ContentSize() const override;

  private:
    bool UsesPrefix() const;
    // SS_LEFT, SS_CENTER and SS_RIGHT break their text between words to fit the width.
    bool Wraps() const;
    std::vector<WString> Lines() const;
};
