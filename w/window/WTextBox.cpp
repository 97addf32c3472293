/*
 * Edits one line of text with a caret, a selection, sideways scrolling and the clipboard. The
 * selection is what lies between anchor_ and caret_; when they are equal there is none. Typed and
 * pasted text both pass through OnText, which filters it and applies the limit, and then through
 * ReplaceSelection and Replace, as deletions do. Whatever moves the caret calls KeepCaretInView
 * afterwards, because scroll_ is worked out from the new caret and text, and TextLeft turns it
 * into the place where painting and mouse hits begin.
 */
#include "w/window/WTextBox.h"

#include <algorithm>
#include <cstdlib>

#include "w/media/WStyles.h"
#include "w/window/WCanvas.h"
#include "w/window/WClipboard.h"
#include "w/window/WFontEngine.h"
#include "w/window/WForm.h"
#include "w/window/WPainter.h"
#include "w/window/WTextPainter.h"

namespace {
// The gap between the edge and the text, as the classic edit control leaves it.
constexpr int kMargin = 1;
}  // namespace

void WTextBox::Apply(const Settings& settings) {
    ApplyLook(settings.font, 0, false, settings.toolTip);
    // A limit of 0 in the settings leaves the present one alone; in limit_ itself, 0 means that
    // OnText accepts any length.
    if (settings.limit != 0)
        SetLimit(settings.limit);
}

void WTextBox::SetLimit(int characters) {
    limit_ = std::max(characters, 0);
}

void WTextBox::SetCaret(std::size_t at, bool extend) {
    // Clamping here lets callers pass a place past the end, as the Right key does with caret_ + 1.
    caret_ = std::min(at, text_.GetLength());
    if (!extend)
        anchor_ = caret_;
    KeepCaretInView();
    Invalidate();
}

WString WTextBox::GetSelectedText() const {
    return text_.Substring(SelectionStart(), SelectionEnd() - SelectionStart());
}

void WTextBox::SetText(const WString& text) {
    WControl::SetText(text);
    caret_ = text_.GetLength();
    anchor_ = caret_;
    scroll_ = 0;
    KeepCaretInView();
}

void WTextBox::OnFocusChanged() {
    if (HasFocus()) {
        // Gaining the focus selects the whole text with the caret at its end; losing it drops the
        // selection but leaves the caret where it is.
        anchor_ = 0;
        caret_ = text_.GetLength();
        KeepCaretInView();
    } else {
        anchor_ = caret_;
    }
    Invalidate();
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
    // Right alignment holds only while the text fits; longer text starts at the left and scrolls.
    // The extra pixel leaves room for the caret behind the last character.
    if ((style_ & win32::ES_RIGHT) && width < room)
        return inner.Right() - kMargin - width - 1;
    return inner.x + kMargin - scroll_;
}

void WTextBox::KeepCaretInView() {
    const WRect inner = Inner();
    const int room = std::max(inner.w - 2 * kMargin - 1, 1);
    const int at = WidthOf(caret_);
    // With a room of 100, a caret at 130 scrolls the text by 30, just enough to show it. A caret
    // to the left of the view gets a third of the room before it: at 90 with a scroll of 120, the
    // new scroll is 90 - 33 = 57.
    if (at - scroll_ > room)
        scroll_ = at - room;
    if (at < scroll_)
        scroll_ = std::max(at - room / 3, 0);
    // Once the whole text fits again, for example after a deletion, no scroll may remain, or its
    // beginning would stay hidden.
    if (WidthOf(text_.GetLength()) <= room)
        scroll_ = 0;
}

bool WTextBox::Accepts(char c) const {
    // As unsigned, bytes from 0x80 up compare above the control characters; a signed char would
    // make them negative and refuse them.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
        return false;
    return !(style_ & win32::ES_NUMBER) || (c >= '0' && c <= '9');
}

void WTextBox::Replace(const WString& text, std::size_t caret) {
    // The text is set directly, since SetText would send the caret to the end and reset the
    // scroll.
    text_ = text;
    caret_ = std::min(caret, text_.GetLength());
    anchor_ = caret_;
    KeepCaretInView();
    Invalidate();
}

void WTextBox::ReplaceSelection(const WString& with) {
    const std::size_t start = SelectionStart();
    Replace(text_.Substring(0, start) + with + text_.Substring(SelectionEnd()),
            start + with.GetLength());
}

void WTextBox::OnText(const WString& typed) {
    if (style_ & win32::ES_READONLY)
        return;
    WString accepted;
    // Selected characters are about to be replaced, so they don't count against the limit: with a
    // limit of 10, 8 characters and 3 of them selected, 5 more are accepted.
    const std::size_t kept = text_.GetLength() - (SelectionEnd() - SelectionStart());
    for (std::size_t i = 0; i < typed.GetLength(); ++i) {
        const bool full =
            limit_ > 0 && kept + accepted.GetLength() >= static_cast<std::size_t>(limit_);
        if (full)
            break;
        if (Accepts(typed[i]))
            accepted += typed[i];
    }
    // When nothing was accepted the selection must survive; replacing it with an empty text would
    // delete it.
    if (accepted.IsEmpty())
        return;
    ReplaceSelection(accepted);
}

void WTextBox::Copy() const {
    if (SelectionStart() != SelectionEnd())
        WSetClipboardText(GetSelectedText());
}

void WTextBox::Paste() {
    const WString pasted = WGetClipboardText();
    // The box holds a single line, so only what comes before the first line break is pasted.
    const std::size_t lineBreak = pasted.View().find_first_of("\r\n");
    OnText(lineBreak == std::string_view::npos ? pasted : pasted.Substring(0, lineBreak));
}

bool WTextBox::OnClipboardKey(WKey key, unsigned modifiers) {
    const bool ctrl = (modifiers & WModCtrl) != 0;
    const bool shift = (modifiers & WModShift) != 0;
    const bool editable = (style_ & win32::ES_READONLY) == 0;
    if (ctrl && key == WLetterKey('A')) {
        // The first call puts anchor and caret at the start; the second moves only the caret,
        // which selects everything.
        SetCaret(0);
        SetCaret(text_.GetLength(), true);
    } else if ((ctrl && key == WLetterKey('C')) || (ctrl && !shift && key == WKey::Insert)) {
        Copy();
    } else if ((ctrl && key == WLetterKey('X')) || (shift && !ctrl && key == WKey::Delete)) {
        // A read-only box, or one without a selection, ignores the cut, yet the key still counts
        // as handled.
        if (editable && SelectionStart() != SelectionEnd()) {
            Copy();
            ReplaceSelection({});
        }
    } else if ((ctrl && key == WLetterKey('V')) || (shift && !ctrl && key == WKey::Insert)) {
        Paste();
    } else {
        return false;
    }
    return true;
}

bool WTextBox::OnKeyDown(WKey key, unsigned modifiers) {
    // The clipboard keys go first, because Shift+Delete and Shift+Insert have their own meaning
    // there; otherwise Shift+Delete would reach the plain Delete below.
    if (OnClipboardKey(key, modifiers))
        return true;
    const bool editable = (style_ & win32::ES_READONLY) == 0;
    const bool extend = (modifiers & WModShift) != 0;
    const bool selection = SelectionStart() != SelectionEnd();
    switch (key) {
        case WKey::Left:
            SetCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
            return true;
        case WKey::Right:
            SetCaret(caret_ + 1, extend);
            return true;
        case WKey::Home:
            SetCaret(0, extend);
            return true;
        case WKey::End:
            SetCaret(text_.GetLength(), extend);
            return true;
        case WKey::Backspace:
            if (editable && (selection || caret_ > 0)) {
                // Without a selection the anchor steps back over one character, so that the same
                // replacement removes just that one. Delete does the same forwards.
                if (!selection)
                    anchor_ = caret_ - 1;
                ReplaceSelection({});
            }
            return true;
        case WKey::Delete:
            if (editable && (selection || caret_ < text_.GetLength())) {
                if (!selection)
                    anchor_ = caret_ + 1;
                ReplaceSelection({});
            }
            return true;
        default:
            return false;
    }
}

void WTextBox::OnMouseDown(const WMouseEventData& at) {
    WControl::OnMouseDown(at);
    if (at.button != WMouseButton::Left)
        return;
    SetCaret(CaretAt(at.x), (at.modifiers & WModShift) != 0);
}

void WTextBox::OnMouseMove(const WMouseEventData& at) {
    WControl::OnMouseMove(at);
    // Only a box that holds the capture extends its selection, so moving the mouse over it without
    // a press changes nothing.
    if (GetForm() && GetForm()->GetCapture() == this)
        SetCaret(CaretAt(at.x), true);
}

// The gap between characters nearest a point `x` pixels from the box's left edge.
std::size_t WTextBox::CaretAt(int x) const {
    const int into = rect_.x + x - TextLeft();
    std::size_t best = 0;
    for (std::size_t i = 1; i <= text_.GetLength(); ++i) {
        // Being strictly nearer is required, so a tie keeps the earlier gap: with gaps at 8 and
        // 14, a point at 11 gives the one at 8.
        if (std::abs(WidthOf(i) - into) < std::abs(WidthOf(best) - into))
            best = i;
    }
    return best;
}

// Selected text shows white on the highlight colour, as the classic desktop showed it.
void WTextBox::PaintSelection(WCanvas& canvas, int x, int y, int height) const {
    if (SelectionStart() == SelectionEnd() || !HasFocus())
        return;
    const int left = x + WidthOf(SelectionStart());
    const WRect band = {left, y, x + WidthOf(SelectionEnd()) - left, height};
    const WRect clip = canvas.Clip();
    canvas.Fill(band, WSysColor::Selection);
    // The whole text is drawn again from the same x, cut to the band, so the selected characters
    // land exactly on the ones already painted. The old clip is put back because the caller still
    // needs it.
    canvas.SetClip(clip.Intersect(band));
    WTextPainter::Draw(canvas, font_, text_, x, y, WSysColor::SelectedText, false, true);
    canvas.SetClip(clip);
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
    // Scrolled text starts left of the box and may run past its right end; the clip keeps it off
    // the edge.
    canvas.SetClip(clip.Intersect(inner));
    const WSize size = WTextPainter::Measure(font_, text_, false);
    const int y = inner.y + (inner.h - size.h) / 2;
    const int x = TextLeft();
    WTextPainter::Draw(canvas, font_, text_, x, y, foreColor_, false, enabled_);
    if (enabled_)
        PaintSelection(canvas, x, y, size.h);
    // The caret and a selection are never shown together.
    if (HasFocus() && enabled_ && SelectionStart() == SelectionEnd())
        canvas.VLine(x + WidthOf(caret_), y, size.h, WSysColor::Text);
    canvas.SetClip(clip);
}
