/*
 * Lays out and draws a static text, and raises a click where the style asks for notification.
 * Paint takes its rows from Lines, which breaks the text only when Wraps allows it, and places
 * each row by the style's alignment. Measuring and drawing both go by UsesPrefix, so the widths
 * used for breaking and aligning match what is drawn.
 */
#include "w/window/WLabel.h"

#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WTextPainter.h"

void WLabel::Apply(const Settings& settings) {
    ApplyLook(settings.font, settings.foreColor, settings.autoSize, settings.toolTip);
}

bool WLabel::UsesPrefix() const {
    return (style_ & win32::SS_NOPREFIX) == 0;
}

WSize WLabel::ContentSize() const {
    return WTextPainter::Measure(font_, text_, UsesPrefix());
}

bool WLabel::Wraps() const {
    const std::uint32_t type = style_ & win32::SS_TYPEMASK;
    return !autoSize_ &&
           (type == win32::SS_LEFT || type == win32::SS_CENTER || type == win32::SS_RIGHT);
}

std::vector<WString> WLabel::Lines() const {
    if (!Wraps())
        return {text_};
    std::vector<WString> lines;
    WString line;
    std::size_t start = 0;
    while (start <= text_.GetLength()) {
        std::size_t end = text_.View().find(' ', start);
        if (end == std::string_view::npos)
            end = text_.GetLength();
        const WString word = text_.Substring(start, end - start);
        const WString longer = line.IsEmpty() ? word : line + " " + word;
        // An empty line takes any word, so a word wider than the label stays whole on a line of
        // its own. With a width of 100, a line of 70 that would grow to 120 is stored, and the
        // word begins the next one.
        if (!line.IsEmpty() && WTextPainter::Measure(font_, longer, UsesPrefix()).w > rect_.w) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

void WLabel::Paint(WCanvas& canvas) {
    int y = rect_.y;
    for (const WString& line : Lines()) {
        const WSize size = WTextPainter::Measure(font_, line, UsesPrefix());
        int x = rect_.x;
        switch (style_ & win32::SS_TYPEMASK) {
            case win32::SS_CENTER:
                x += (rect_.w - size.w) / 2;
                break;
            case win32::SS_RIGHT:
                x += rect_.w - size.w;
                break;
            default:
                break;
        }
        WTextPainter::Draw(canvas, font_, line, x, y, foreColor_, UsesPrefix(), enabled_);
        y += size.h;
    }
}

void WLabel::OnMouseUp(const WMouseEventData& at) {
    if (EndPress(at) && (style_ & win32::SS_NOTIFY))
        RaiseClick();
}
