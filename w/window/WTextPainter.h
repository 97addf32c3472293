#pragma once

#include "w/core/WString.h"
#include "w/window/WColor.h"
#include "w/window/WFontSpec.h"
#include "w/window/WSize.h"

class WCanvas;
class WFontEngine;

// Text as the controls show it: one line in the dialog face, hinted. With `prefix` an
// "&" underlines the letter after it and is not drawn itself; "&&" shows one "&".
class WTextPainter {
  public:
    // The screen's font engine; null where the program runs without a screen.
    static WFontEngine* Fonts();
    static WSize Measure(const WFontSpec& font, const WString& text, bool prefix);
    // Disabled text is engraved: shadow over a highlight copy one pixel right and down.
    static void Draw(WCanvas& canvas, const WFontSpec& font, const WString& text, int x, int y,
                     WColor color, bool prefix, bool enabled);
    // The text without its "&" marks.
    static WString Shown(const WString& text);
    // The upper-case letter after the first single "&"; 0 when there is none.
    static char Mnemonic(const WString& text);

  private:
    static void DrawOnce(WCanvas& canvas, const WFontSpec& font, const WString& text, int x, int y,
                         WColor color, bool prefix);
};
