#pragma once

#include <cstddef>

#include "w/window/WControl.h"

// A one-line edit box with a caret. Typed text arrives as Windows-1252; a limit refuses
// whatever would make the text longer than it, typed or pasted alike. The text scrolls
// sideways to keep the caret in view.
class WTextBox : public WControl {
  public:
    WTextBox() = default;
    ~WTextBox() override = default;

    // At most `characters` can be typed; 0 lifts the limit. Text set by the program is
    // not cut.
    void SetLimit(int characters);
    int GetLimit() const { return limit_; }
    std::size_t GetCaret() const { return caret_; }
    void SetCaret(std::size_t at);

    void SetText(const WString& text) override;
    void Paint(WCanvas& canvas) override;
    bool TakesFocus() const override { return true; }
    bool CapturesMouse() const override { return true; }
    bool OnKeyDown(WKey key, unsigned modifiers) override;
    void OnText(const WString& text) override;
    void OnMouseDown(const WMouseEventData& at) override;

  private:
    WRect Inner() const;
    int TextLeft() const;
    int WidthOf(std::size_t characters) const;
    void KeepCaretInView();
    void Replace(const WString& text, std::size_t caret);
    bool Accepts(char c) const;

    int limit_ = 0;
    std::size_t caret_ = 0;
    int scroll_ = 0;
};
