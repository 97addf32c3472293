#include "w/window/WTextPainter.h"

#include <cctype>

#include "w/window/WCanvas.h"
#include "w/window/WDesktop.h"
#include "w/window/WDisplay.h"
#include "w/window/WFontEngine.h"

namespace {
// Where the underlined letter sits in the shown text; npos when none.
std::size_t UnderlinedIndex(const WString& text) {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.GetLength(); ++i, ++shown) {
        if (text[i] != '&')
            continue;
        if (i + 1 < text.GetLength() && text[i + 1] != '&')
            return shown;
        ++i;
    }
    return WString::npos;
}
}  // namespace

WFontEngine* WTextPainter::Fonts() {
    WDesktop* desktop = WDesktop::Current();
    if (!desktop || !desktop->Display())
        return nullptr;
    return &desktop->Display()->Fonts();
}

WSize WTextPainter::Measure(const WFontSpec& font, const WString& text, bool prefix) {
    WFontEngine* fonts = Fonts();
    if (!fonts)
        return {};
    const WString shown = prefix ? Shown(text) : text;
    return {shown.IsEmpty() ? 0 : fonts->TextWidth(font, shown), fonts->Metrics(font).height};
}

WString WTextPainter::Shown(const WString& text) {
    WString shown;
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '&' && i + 1 < text.GetLength())
            ++i;
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}

char WTextPainter::Mnemonic(const WString& text) {
    const std::size_t at = UnderlinedIndex(text);
    if (at == WString::npos)
        return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(Shown(text)[at])));
}

void WTextPainter::Draw(WCanvas& canvas, const WFontSpec& font, const WString& text, int x, int y,
                        WColor color, bool prefix, bool enabled) {
    if (!enabled) {
        DrawOnce(canvas, font, text, x + 1, y + 1, WSysColor::Highlight, prefix);
        color = WSysColor::Shadow;
    }
    DrawOnce(canvas, font, text, x, y, color, prefix);
}

void WTextPainter::DrawOnce(WCanvas& canvas, const WFontSpec& font, const WString& text, int x,
                            int y, WColor color, bool prefix) {
    WFontEngine* fonts = Fonts();
    if (!fonts || text.IsEmpty())
        return;
    const WString shown = prefix ? Shown(text) : text;
    const std::size_t at = prefix ? UnderlinedIndex(text) : WString::npos;
    if (at != WString::npos && at < shown.GetLength()) {
        const int from = at == 0 ? 0 : fonts->TextWidth(font, shown.Substring(0, at));
        const int width = fonts->TextWidth(font, shown.Substring(at, 1));
        canvas.HLine(x + from, y + fonts->Metrics(font).ascent + 1, width, color);
    }
    if (shown.IsEmpty())
        return;
    // Rendered at the device size rather than enlarged, so that it stays sharp. The
    // face is not hinted across, so its advances grow with the size: the text keeps,
    // to a device pixel or two, the width the layout measured at the program's size.
    WFontSpec device = font;
    device.pixelEm *= canvas.Scale().factor;
    canvas.DrawMask(fonts->Render(device, shown), x, y, color);
}
