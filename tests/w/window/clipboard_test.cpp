/*
 * Sends single key chords to the bench's time box and compares its text, its selection and the
 * desktop's clipboard with what a table row expects. One table holds the chords that copy, cut,
 * paste, delete or select, the other holds near misses that must change nothing. Each row runs
 * through OnBench in two steps: the first sets the state and presses the key, the second reads the
 * outcome. Only the first step is handed the system that owns the clipboard, so it keeps the
 * address for the second.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/w/window/ControlBench.h"

namespace {

// One clipboard key on the bench's time box: its text and selection before, the
// desktop's clipboard before (UTF-8), and what the box and the clipboard hold after.
struct ClipboardCase {
    const char* what;
    WKey key;
    unsigned modifiers;
    const char* before;  // Windows-1252, as the box holds it
    // The caret goes to `from` and is then extended to `to`. Equal values mean a caret without a
    // selection: 1, 3 in "4590" selects "59", and 1, 1 selects nothing.
    std::size_t from, to;
    // 0 means no limit, not an empty box: with 0 the paste of "60\n90" still puts "60" in.
    int limit;
    const char* clipboardBefore;
    const char* after;
    const char* clipboardAfter;
    const char* selectedAfter;
    // Whether the text ends exactly at a limit above 0. Rows with limit 0 must say false.
    bool limitReached;
};

// GoogleTest finds this by the type's namespace and prints a failing row by its words instead of
// its raw bytes.
void PrintTo(const ClipboardCase& c, std::ostream* os) {
    *os << c.what;
}

const WKey C = WLetterKey('C');
const WKey X = WLetterKey('X');
const WKey V = WLetterKey('V');
const WKey A = WLetterKey('A');
constexpr unsigned Ctrl = WModCtrl;
constexpr unsigned Shift = WModShift;

// Some literals are split after a hex escape, because the escape would take a following "e" or "d"
// as another hex digit. At limit 15, "Glumm" has 5 characters and takes 10 more, "Optimuffke". At
// limit 5 with all of "Glumm" selected, the 5 replaced characters make room for "Tolpo". A paste
// that yields no characters leaves the selection in place, as the empty clipboard and the leading
// line break show.
const std::vector<ClipboardCase> kCases = {
    {"Ctrl+C copies the selection", C, Ctrl, "4590", 1, 3, 0, "old", "4590", "59", "59", false},
    {"Ctrl+Insert copies it", WKey::Insert, Ctrl, "4590", 0, 2, 0, "", "4590", "45", "45", false},
    {"a copy leaves Windows-1252 as UTF-8", C, Ctrl, "Schie\xDF", 0, 6, 0, "", "Schie\xDF",
     "Schie\xC3\x9F", "Schie\xDF", false},
    {"a copy of nothing keeps the clipboard", C, Ctrl, "90", 1, 1, 0, "old", "90", "old", "",
     false},
    {"Ctrl+X cuts", X, Ctrl, "4590", 0, 2, 0, "old", "90", "45", "", false},
    {"Shift+Delete cuts", WKey::Delete, Shift, "4590", 2, 4, 0, "old", "45", "90", "", false},
    {"a cut of nothing deletes nothing", X, Ctrl, "90", 2, 2, 0, "old", "90", "old", "", false},
    {"Ctrl+V replaces the selection", V, Ctrl, "90", 0, 2, 0, "45", "45", "45", "", false},
    {"Shift+Insert pastes at the caret", WKey::Insert, Shift, "90", 0, 0, 0, "1", "190", "1", "",
     false},
    {"an empty clipboard pastes nothing", V, Ctrl, "90", 0, 2, 0, "", "90", "", "90", false},
    {"a paste stops at the limit", V, Ctrl, "Glumm", 5, 5, 15,
     "Optimuffke der Gro\xC3\x9F"
     "e",
     "GlummOptimuffke",
     "Optimuffke der Gro\xC3\x9F"
     "e",
     "", true},
    {"the selection is room for a paste", V, Ctrl, "Glumm", 0, 5, 5, "Tolpo-Shooter", "Tolpo",
     "Tolpo-Shooter", "", true},
    {"a paste under the limit", V, Ctrl, "Eva", 3, 3, 15, " M\xC3\xBCller \xE2\x82\xAC",
     "Eva M\xFCller \x80", " M\xC3\xBCller \xE2\x82\xAC", "", false},
    {"what Windows-1252 lacks pastes as ?", V, Ctrl, "", 0, 0, 15,
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     "?\xF3"
     "d?",
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     "", false},
    {"control characters are dropped", V, Ctrl, "", 0, 0, 0, "6\t0\x7F", "60", "6\t0\x7F", "",
     false},
    {"a line break ends the paste", V, Ctrl, "", 0, 0, 0, "60\n90", "60", "60\n90", "", false},
    {"so does a carriage return", V, Ctrl, "", 0, 0, 0, "45\r\nabc", "45", "45\r\nabc", "", false},
    {"and a lone carriage return", V, Ctrl, "", 0, 0, 0, "45\rabc", "45", "45\rabc", "", false},
    {"the first of two breaks ends it", WKey::Insert, Shift, "", 0, 0, 0, "4\r5\n6", "4", "4\r5\n6",
     "", false},
    {"whichever comes first", V, Ctrl, "", 0, 0, 0, "4\n5\r6", "4", "4\n5\r6", "", false},
    {"Delete deletes and copies nothing", WKey::Delete, 0, "4590", 1, 3, 0, "old", "40", "old", "",
     false},
    {"with Ctrl and Shift too: it is no cut", WKey::Delete, Ctrl | Shift, "4590", 1, 3, 0, "old",
     "40", "old", "", false},
    // The classic desktop reads Ctrl+letter as its control character, Shift or not.
    {"Ctrl+Shift+V pastes as Ctrl+V", V, Ctrl | Shift, "90", 0, 2, 0, "45", "45", "45", "", false},
    {"Ctrl+Shift+C copies as Ctrl+C", C, Ctrl | Shift, "4590", 1, 3, 0, "old", "4590", "59", "59",
     false},
    {"a paste that starts with a line break is empty", V, Ctrl, "90", 0, 2, 0, "\n30", "90", "\n30",
     "90", false},
    {"Ctrl+A selects everything", A, Ctrl, "3045", 1, 1, 0, "old", "3045", "old", "3045", false},
};

// A case's name for the test's: its words, joined.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& param) {
    std::string name;
    // GoogleTest takes only letters, digits and underscores in a test's name, so "Ctrl+X cuts"
    // becomes "Ctrl_X_cuts". The cast keeps a negative char out of isalnum, where it would be
    // undefined. Names must stay unique: two rows that differ only in punctuation would collide.
    for (const char* p = param.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class ClipboardTest : public testing::TestWithParam<ClipboardCase> {};

TEST_P(ClipboardTest, KeysWorkThroughTheDesktopsClipboard) {
    const ClipboardCase& c = GetParam();
    std::string clipboard;
    HeadlessSystem* system = nullptr;
    OnBench(
        [&](ControlBench& b, HeadlessSystem& s) {
            // Text and limit are in place before the caret is set, since the caret positions refer
            // to this text.
            b.time.SetText(c.before);
            b.time.SetLimit(c.limit);
            b.SetFocus(&b.time);
            b.time.SetCaret(c.from);
            // The second argument extends the selection from the caret set just before instead of
            // moving the caret alone.
            b.time.SetCaret(c.to, true);
            s.Clipboard() = c.clipboardBefore;
            s.PressKey(b, c.key, c.modifiers);
            system = &s;
        },
        [&](ControlBench& b) {
            EXPECT_EQ(b.time.GetText(), WString(c.after));
            EXPECT_EQ(b.time.GetSelectedText(), WString(c.selectedAfter));
            // The length is compared only for a limit above 0, so an empty box with limit 0 does
            // not count as full.
            EXPECT_EQ(c.limit > 0 && b.time.GetText().GetLength() == std::size_t(c.limit),
                      c.limitReached);
            // Copied out here and compared after OnBench has returned.
            clipboard = system->Clipboard();
        });
    EXPECT_EQ(clipboard, c.clipboardAfter);
}

INSTANTIATE_TEST_SUITE_P(TextBox, ClipboardTest, testing::ValuesIn(kCases), NameOf<ClipboardCase>);

// A key near a clipboard chord that is none: the box, its selection and the clipboard
// stay as they were. Alt makes a key the dialog's (a mnemonic, which the bench has not
// for these letters), and a letter without Ctrl is typed as text, not pressed as a key.
struct NoChordCase {
    const char* what;
    WKey key;
    unsigned modifiers;
};

constexpr unsigned Alt = WModAlt;

const std::vector<NoChordCase> kNoChords = {
    {"Insert alone", WKey::Insert, 0},
    {"Ctrl+Shift+Insert", WKey::Insert, Ctrl | Shift},
    {"Alt+Insert", WKey::Insert, Alt},
    {"Alt+Shift+Insert", WKey::Insert, Alt | Shift},
    {"Ctrl+Alt+Insert", WKey::Insert, Ctrl | Alt},
    {"Alt+Shift+Delete", WKey::Delete, Alt | Shift},
    {"V alone", V, 0},
    {"Shift+V", V, Shift},
    {"Alt+V", V, Alt},
    {"Ctrl+Alt+V", V, Ctrl | Alt},
    {"Ctrl+Alt+Shift+V", V, Ctrl | Alt | Shift},
    {"C alone", C, 0},
    {"Shift+C", C, Shift},
    {"Alt+C", C, Alt},
    {"Ctrl+Alt+C", C, Ctrl | Alt},
    {"Shift+X", X, Shift},
    {"Alt+X", X, Alt},
    {"Ctrl+Alt+X", X, Ctrl | Alt},
    {"Shift+A", A, Shift},
    {"Alt+A", A, Alt},
    {"Ctrl+Alt+A", A, Ctrl | Alt},
};

void PrintTo(const NoChordCase& c, std::ostream* out) {
    *out << c.what;
}

class NoChordTest : public testing::TestWithParam<NoChordCase> {};

TEST_P(NoChordTest, LeavesTheBoxAndTheClipboardAlone) {
    const NoChordCase& c = GetParam();
    std::string clipboard;
    HeadlessSystem* system = nullptr;
    OnBench(
        [&](ControlBench& b, HeadlessSystem& s) {
            // The selection is "59" and the clipboard "12", so each wrong action shows: a copy
            // changes the clipboard, a cut or a paste changes the text, and selecting everything
            // changes the selection to "4590".
            b.time.SetText("4590");
            b.SetFocus(&b.time);
            b.time.SetCaret(1);
            b.time.SetCaret(3, true);
            s.Clipboard() = "12";
            s.PressKey(b, c.key, c.modifiers);
            system = &s;
        },
        [&](ControlBench& b) {
            EXPECT_EQ(b.time.GetText(), WString("4590"));
            EXPECT_EQ(b.time.GetSelectedText(), WString("59"));
            EXPECT_EQ(b.GetFocus(), &b.time);
            // The sum is 0 only if no button or check box was clicked, so a letter pressed with
            // Alt must not have reached one either.
            EXPECT_EQ(b.startClicks + b.quitClicks + b.modeClicks, 0);
            clipboard = system->Clipboard();
        });
    EXPECT_EQ(clipboard, "12");
}

INSTANTIATE_TEST_SUITE_P(TextBox, NoChordTest, testing::ValuesIn(kNoChords), NameOf<NoChordCase>);

// The case the player met: after Ctrl+A, typing replaces everything.
TEST(ClipboardTest, TypingAfterCtrlAReplacesEverything) {
    OnBench(
        [](ControlBench& b, HeadlessSystem& s) {
            b.SetFocus(&b.time);
            // Set without extending, so what the typing replaces was selected by Ctrl+A and not
            // beforehand.
            b.time.SetCaret(2);
            s.PressKey(b, A, Ctrl);
            s.Type(b, "30");
        },
        [](ControlBench& b) { EXPECT_EQ(b.time.GetText(), WString("30")); });
}

}  // namespace
