#pragma once

#include "w/media/WStyles.h"
#include "w/window/WPushControl.h"

// A check box: the 13 x 13 box and its text to the right. An automatic one
// (BS_AUTOCHECKBOX) toggles itself on a click, Space or its Alt letter, before
// ClickEvent is raised.
class WCheckBox : public WPushControl {
  public:
    static constexpr int kBox = 13;
    static constexpr int kTextGap = 4;

    struct Settings {
        std::string_view font = {};     // a font description; empty keeps the form's
        int foreColor = 0;              // a library colour number; 0 keeps the default
        bool autoSize = false;          // sized to its content
        std::string_view toolTip = {};  // Windows-1252 bytes; empty: none
        bool checked = false;
    };
    void Apply(const Settings& settings);
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t style) {
        const std::uint32_t type = style & win32::BS_TYPEMASK;
        return controlClass == "Button" &&
               (type == win32::BS_CHECKBOX || type == win32::BS_AUTOCHECKBOX);
    }

    WCheckBox() = default;
    ~WCheckBox() override = default;

    void SetChecked(bool checked);
    bool GetChecked() const { return checked_; }

    void Paint(WCanvas& canvas) override;
    void Press() override;
    char Mnemonic() const override;

  protected:
    WSize ContentSize() const override;

  private:
    bool TogglesItself() const;

    bool checked_ = false;
};
