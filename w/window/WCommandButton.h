#pragma once

#include "w/media/WStyles.h"
#include "w/window/WPushControl.h"

// What a button does for its form beyond its own click: Enter or Escape.
enum class WButtonRole : unsigned char { None, Default, Cancel };

// A push button. A press and release over it raises ClickEvent; so do Space while it
// has the focus, its Alt letter, Enter as the form's default button and Escape as the
// form's cancel button.
class WCommandButton : public WPushControl {
  public:
    struct Settings {
        std::string_view font = {};
        std::string_view toolTip = {};
        WButtonRole role = WButtonRole::None;
        bool released = false;  // drawn not highlighted
    };
    void Apply(const Settings& settings);
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t style) {
        const std::uint32_t type = style & win32::BS_TYPEMASK;
        return controlClass == "Button" &&
               (type == win32::BS_PUSHBUTTON || type == win32::BS_DEFPUSHBUTTON);
    }

    WCommandButton() = default;
    ~WCommandButton() override = default;

    // Makes it the form's default button (drawn with the extra black frame).
    void SetDefault(bool on);
    bool IsDefault() const;
    // Highlighted is the pushed look; false shows it released.
    void SetHighlighted(bool on) { SetPushed(on); }
    bool GetHighlighted() const { return IsPushed(); }

    void Paint(WCanvas& canvas) override;
    bool IsPushButton() const override { return true; }
    void Press() override { RaiseClick(); }
    char Mnemonic() const override;

  protected:
    void OnBound(const WDialogItem& item) override;

  private:
    bool ShowsDefaultFrame() const;
};
