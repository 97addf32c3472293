#pragma once

#include <vector>

#include "w/media/WStyles.h"
#include "w/window/WControl.h"

// A static text. It paints only its text, so what lies behind it shows through: the
// face of a grey form, the black of the playing field.
class WLabel : public WControl {
  public:
    // What a binding row may give it, as designated initializers in this order.
    struct Settings {
        std::string_view font = {};     // a font description; empty keeps the form's
        int foreColor = 0;              // a library colour number; 0 keeps the default
        bool autoSize = false;          // sized to its content
        std::string_view toolTip = {};  // Windows-1252 bytes; empty: none
    };
    void Apply(const Settings& settings);
    // A static item of text.
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t style) {
        const std::uint32_t type = style & win32::SS_TYPEMASK;
        return controlClass == "Static" &&
               (type == win32::SS_LEFT || type == win32::SS_CENTER || type == win32::SS_RIGHT ||
                type == win32::SS_SIMPLE || type == win32::SS_LEFTNOWORDWRAP);
    }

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
