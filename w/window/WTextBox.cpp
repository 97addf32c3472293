#include "w/window/WTextBox.h"

#include <algorithm>
#include <cstdlib>

#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WFontEngine.h"
#include "w/window/WPainter.h"
#include "w/window/WTextPainter.h"

namespace {
// The gap between the edge and the text, as the classic edit control leaves it.
constexpr int kMargin = 1;
}  // namespace

void WTextBox::SetLimit(int characters) {
    limit_ = std::max(characters, 0);
}

void WTextBox::SetCaret(std::size_t at) {
    caret_ = std::min(at, text_.GetLength());
    KeepCaretInView();
    Invalidate();
}

void WTextBox::SetText(const WString& text) {
    WControl::SetText(text);
    caret_ = text_.GetLength();
    scroll_ = 0;
    KeepCaretInView();
}

WRect WTextBox::Inner() const {
    const int edge = (exStyle_ & win32::WS_EX_CLIENTEDGE) ? 2 : (style_ & win32::WS_BORDER) ? 1 : 0;
    return {rect_.x + edge, rect_.y + edge, rect_.w - 2 * edge, rect_.h - 2 * edge};
}

int WTextBox::WidthOf(std::size_t characters) const {
    if (characters == 0)
        return 0;
    return WTextPainter::Measure(font_, text_.Substring(0, characters), false).w;
}

int WTextBox::TextLeft() const {
    const WRect inner = Inner();
    const int width = WidthOf(text_.GetLength());
    const int room = inner.w - 2 * kMargin;
    if ((style_ & win32::ES_RIGHT) && width < room)
        return inner.Right() - kMargin - width - 1;
    return inner.x + kMargin - scroll_;
}

void WTextBox::KeepCaretInView() {
    const WRect inner = Inner();
    const int room = std::max(inner.w - 2 * kMargin - 1, 1);
    const int at = WidthOf(caret_);
    if (at - scroll_ > room)
        scroll_ = at - room;
    if (at < scroll_)
        scroll_ = std::max(at - room / 3, 0);
    if (WidthOf(text_.GetLength()) <= room)
        scroll_ = 0;
}

bool WTextBox::Accepts(char c) const {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
        return false;
    return !(style_ & win32::ES_NUMBER) || (c >= '0' && c <= '9');
}

void WTextBox::Replace(const WString& text, std::size_t caret) {
    text_ = text;
    caret_ = std::min(caret, text_.GetLength());
    KeepCaretInView();
    Invalidate();
}

void WTextBox::OnText(const WString& typed) {
    if (style_ & win32::ES_READONLY)
        return;
    WString accepted;
    for (std::size_t i = 0; i < typed.GetLength(); ++i) {
        const bool full = limit_ > 0 && text_.GetLength() + accepted.GetLength() >=
                                            static_cast<std::size_t>(limit_);
        if (full)
            break;
        if (Accepts(typed[i]))
            accepted += typed[i];
    }
    if (accepted.IsEmpty())
        return;
    Replace(text_.Substring(0, caret_) + accepted + text_.Substring(caret_),
            caret_ + accepted.GetLength());
}

bool WTextBox::OnKeyDown(WKey key, unsigned) {
    const bool editable = (style_ & win32::ES_READONLY) == 0;
    switch (key) {
        case WKey::Left:
            SetCaret(caret_ > 0 ? caret_ - 1 : 0);
            return true;
        case WKey::Right:
            SetCaret(caret_ + 1);
            return true;
        case WKey::Home:
            SetCaret(0);
            return true;
        case WKey::End:
            SetCaret(text_.GetLength());
            return true;
        case WKey::Backspace:
            if (editable && caret_ > 0)
                Replace(text_.Substring(0, caret_ - 1) + text_.Substring(caret_), caret_ - 1);
            return true;
        case WKey::Delete:
            if (editable && caret_ < text_.GetLength())
                Replace(text_.Substring(0, caret_) + text_.Substring(caret_ + 1), caret_);
            return true;
        default:
            return false;
    }
}

void WTextBox::OnMouseDown(const WMouseEventData& at) {
    WControl::OnMouseDown(at);
    if (at.button != WMouseButton::Left)
        return;
    // The caret goes to the gap between characters nearest the click.
    const int x = rect_.x + at.x - TextLeft();
    std::size_t best = 0;
    for (std::size_t i = 1; i <= text_.GetLength(); ++i) {
        if (std::abs(WidthOf(i) - x) < std::abs(WidthOf(best) - x))
            best = i;
    }
    SetCaret(best);
}

void WTextBox::Paint(WCanvas& canvas) {
    const WRect inner = Inner();
    const WColor inside = enabled_ ? WSysColor::Window : WSysColor::Face;
    if (exStyle_ & win32::WS_EX_CLIENTEDGE) {
        WPainter::Sunken(canvas, rect_, inside);
    } else {
        canvas.Fill(inner, inside);
        if (style_ & win32::WS_BORDER)
            canvas.Bevel(rect_, WSysColor::Text, WSysColor::Text);
    }
    const WRect clip = canvas.Clip();
    canvas.SetClip(clip.Intersect(inner));
    const WSize size = WTextPainter::Measure(font_, text_, false);
    const int y = inner.y + (inner.h - size.h) / 2;
    const int x = TextLeft();
    WTextPainter::Draw(canvas, font_, text_, x, y, foreColor_, false, enabled_);
    if (HasFocus() && enabled_)
        canvas.VLine(x + WidthOf(caret_), y, size.h, WSysColor::Text);
    canvas.SetClip(clip);
}
