#pragma once

#include <algorithm>
#include <cstddef>

#include "w/window/WControl.h"

// A one-line edit box with a caret and a selection. Typed text arrives as Windows-1252
// and replaces what is selected; a limit refuses whatever would make the text longer
// than it, typed or pasted alike. The text scrolls sideways to keep the caret in view.
// Gaining the focus selects everything, as the dialog keys do on the classic desktop; a
// click puts the caret where it lands, and Shift or a drag stretch the selection. The
// clipboard keys of the classic desktop work through the desktop's clipboard: Ctrl+C and
// Ctrl+Insert copy, Ctrl+X and Shift+Delete cut, Ctrl+V and Shift+Insert paste, Ctrl+A
// selects everything. A paste is typed: the limit and the characters typing refuses
// hold for it, and it ends at its first line break.
class WTextBox : public WControl {
  public:
    struct Settings {
        std::string_view font = {};
        std::string_view toolTip = {};
        int limit = 0;  // most characters; 0 no limit
    };
    void Apply(const Settings& settings);
    static constexpr bool Fits(std::string_view controlClass, std::uint32_t /*style*/) {
        return controlClass == "Edit";
    }

    WTextBox() = default;
    ~WTextBox() override = default;

    // At most `characters` can be typed; 0 lifts the limit. Text set by the program is
    // not cut.
    void SetLimit(int characters);
    int GetLimit() const { return limit_; }
    std::size_t GetCaret() const { return caret_; }
    // Moves the caret; with `extend` the selection reaches from where it began to it.
    void SetCaret(std::size_t at, bool extend = false);
    std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    WString GetSelectedText() const;

    void SetText(const WString& text) override;
    void Paint(WCanvas& canvas) override;
    bool TakesFocus() const override { return true; }
    bool CapturesMouse() const override { return true; }
    bool OnKeyDown(WKey key, unsigned modifiers) override;
    void OnText(const WString& text) override;
    void OnMouseDown(const WMouseEventData& at) override;
    void OnMouseMove(const WMouseEventData& at) override;
    void OnFocusChanged() override;

  private:
    WRect Inner() const;
    int TextLeft() const;
    int WidthOf(std::size_t characters) const;
    void KeepCaretInView();
    void Replace(const WString& text, std::size_t caret);
    void ReplaceSelection(const WString& with);
    std::size_t CaretAt(int x) const;
    void PaintSelection(WCanvas& canvas, int x, int y, int height) const;
    bool Accepts(char c) const;
    bool OnClipboardKey(WKey key, unsigned modifiers);
    void Copy() const;
    void Paste();

    int limit_ = 0;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    int scroll_ = 0;
};
