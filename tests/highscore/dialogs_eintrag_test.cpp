/*
 * Drives the name dialog with scripted input and checks the name it hands back. The actions are
 * queued with WhenIdle before anything runs; then DialogProgram calls Create in its start event,
 * and the dialog's modal loop works through the queue one idle moment at a time. Run returns once
 * the dialog has ended, which is why each script finishes with a way to close it. Control texts
 * have to be read while it is open, enteredName afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highscore/eintrag.h"
#include "tests/highscore/DialogProgram.h"
#include "tests/support/TextFit.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WTextBox.h"

namespace {

// The dialog with its controls in reach of the test.
struct Eintrag : eintrag {
    // These read the members afresh at each call, so after the dialog has ended they give null
    // instead of a stale control.
    WLabel* Label() const { return label_1; }
    WTextBox* Box() const { return textb_1; }
    WCommandButton* Ok() const { return cb_1; }
};

// The kind decides which field counts: text for Type, key for Key, neither for the two clicks.
struct Step {
    enum Kind { Type, Key, ClickOk, CloseBox } kind;
    std::string text;
    WKey key = WKey::None;
};

// The whole string arrives in a single step, as a paste or very fast typing would; typing key by
// key takes one step per character.
Step Typed(std::string utf8) {
    return {Step::Type, std::move(utf8)};
}
Step Pressed(WKey key) {
    return {Step::Key, {}, key};
}
const Step kClickOk{Step::ClickOk, {}};
const Step kCloseBox{Step::CloseBox, {}};

// boxText stays empty if the steps themselves ended the dialog; enteredName is filled in either
// case.
struct Outcome {
    WString boxText;
    WString enteredName;
};

// Opens the dialog, plays the steps one after the other whenever it waits for input,
// and ends it with the close box if the steps leave it open.
Outcome Play(const std::vector<Step>& steps) {
    HeadlessSystem system;
    Eintrag dlg;
    Outcome outcome;
    for (const Step& step : steps) {
        // Nothing is played yet: each step waits for its own idle moment, so the dialog has dealt
        // with one input before the next comes.
        system.Script().WhenIdle([&system, &dlg, step] {
            // A step that comes after the dialog has ended fails here, before Ok() could return
            // null. The assertion leaves this callback alone; the later ones still run.
            ASSERT_TRUE(dlg.IsCreated());
            switch (step.kind) {
                case Step::Type:
                    system.Type(dlg, step.text);
                    break;
                case Step::Key:
                    system.PressKey(dlg, step.key);
                    break;
                case Step::ClickOk: {
                    // The click goes to the middle of the button, taken from its current
                    // rectangle, so the test does not depend on the layout.
                    const WRect r = dlg.Ok()->GetRectangle();
                    system.Click(dlg, r.x + r.w / 2, r.y + r.h / 2);
                    break;
                }
                case Step::CloseBox:
                    system.PressCloseBox(dlg);
                    break;
            }
        });
    }
    system.Script().WhenIdle([&] {
        // With the dialog gone there is no text box left to ask and nothing to close.
        if (!dlg.IsCreated())
            return;
        // The text must be fetched before the close box, which takes the controls away.
        outcome.boxText = dlg.Box()->GetText();
        system.PressCloseBox(dlg);
    });
    // Create returns when the dialog has ended, so all the queued steps run inside this call.
    DialogProgram program([&] { dlg.Create(nullptr); });
    program.Run(system);
    EXPECT_FALSE(system.Script().WatchdogFired());
    outcome.enteredName = dlg.enteredName;
    return outcome;
}

struct NameCase {
    const char* what;
    std::vector<Step> steps;
    WString expected;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

class NameEntryTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameEntryTest, StoresWhatWasTypedWhenOkIsPressed) {
    const Outcome outcome = Play(GetParam().steps);
    EXPECT_EQ(std::string(outcome.enteredName.View()), std::string(GetParam().expected.View()));
}

// The limit is 15 characters: "1234567890" and "ABCDEFGH" make 18, so FGH is lost. It counts
// characters of the code page, in which an umlaut of two UTF-8 bytes is one byte; the euro sign
// has a place there, 0x80, while the next character has none and turns into a question mark. The
// editing case goes from Hnas to Has, Hans, Han, Hans, ans and back to Hans.
INSTANTIATE_TEST_SUITE_P(
    Eintrag, NameEntryTest,
    testing::Values(
        NameCase{"SixteenthTypedCharacterIsRefused",
                 {Typed("a"), Typed("b"), Typed("c"), Typed("d"), Typed("e"), Typed("f"),
                  Typed("g"), Typed("h"), Typed("i"), Typed("j"), Typed("k"), Typed("l"),
                  Typed("m"), Typed("n"), Typed("o"), Typed("p"), kClickOk},
                 "abcdefghijklmno"},
        NameCase{"PastedTextIsCutAtTheLimit",
                 {Typed("1234567890"), Typed("ABCDEFGH"), kClickOk},
                 "1234567890ABCDE"},
        NameCase{"FastTypingInOneGoIsCutAtTheLimit",
                 {Typed("glumm optimuffke!!"), kClickOk},
                 "glumm optimuffk"},
        NameCase{"EnterEqualsOk", {Typed("Hans"), Pressed(WKey::Enter)}, "Hans"},
        NameCase{"EscapeLeavesItOpen", {Typed("Eva"), Pressed(WKey::Escape), kClickOk}, "Eva"},
        NameCase{"OkWithAnEmptyBoxGivesAnEmptyName", {kClickOk}, ""},
        NameCase{"TheCloseBoxGivesAnEmptyNameEvenAfterTyping", {Typed("Hans"), kCloseBox}, ""},
        NameCase{"LeadingAndTrailingBlanksStay", {Typed("  Hans "), kClickOk}, "  Hans "},
        NameCase{"UmlautsArriveAsSingleBytes",
                 {Typed("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F J\xC3\xBCrgen \xC3\x84"), kClickOk},
                 "\xE4\xF6\xFC\xDF J\xFCrgen \xC4"},
        NameCase{"ACharacterOutsideTheCodePageBecomesAQuestionMark",
                 {Typed("a\xE2\x82\xAC\xC5\x81z"), kClickOk},
                 "a\x80?z"},
        NameCase{"EditingKeysWorkOnTheCaret",
                 {Typed("Hnas"), Pressed(WKey::Left), Pressed(WKey::Left), Pressed(WKey::Backspace),
                  Pressed(WKey::Right), Typed("n"), Pressed(WKey::End), Pressed(WKey::Backspace),
                  Typed("s"), Pressed(WKey::Home), Pressed(WKey::Delete), Typed("H"), kClickOk},
                 "Hans"}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.what); });

TEST(NameEntryDialogTest, EscapeLeavesTheDialogOpenWithTheTextInIt) {
    const Outcome outcome = Play({Typed("Eva"), Pressed(WKey::Escape)});
    // Still open at the end: its text was there to read before the close box ended it.
    EXPECT_EQ(outcome.boxText, WString("Eva"));
    // The close box that Play adds at the end discards the text, although it was still in the box.
    EXPECT_TRUE(outcome.enteredName.IsEmpty());
}

TEST(NameEntryDialogTest, IsBuiltAsItsTemplateSays) {
    HeadlessSystem system;
    Eintrag dlg;
    // The checks run while the dialog is open, because its controls exist just then. They are
    // EXPECTs, so that a failed one does not skip the close at the end and leave the modal loop
    // running.
    system.Script().WhenIdle([&] {
        EXPECT_EQ(dlg.GetText(), WString("Kobalwig"));
        EXPECT_EQ(dlg.GetName(), WString("eintrag"));
        EXPECT_EQ(dlg.Label()->GetName(), WString("label_1"));
        EXPECT_EQ(dlg.Box()->GetName(), WString("textb_1"));
        EXPECT_EQ(dlg.Ok()->GetName(), WString("cb_1"));
        EXPECT_EQ(dlg.Box()->GetLimit(), 15);
        // The default button is what lets Enter stand for Ok, and the lack of a cancel button is
        // why Escape leaves the dialog open.
        EXPECT_TRUE(dlg.Ok()->IsDefault());
        EXPECT_EQ(dlg.GetCancelButton(), nullptr);
        // The other tests type without clicking into the box first, which needs the focus to start
        // there.
        EXPECT_EQ(dlg.GetFocus(), dlg.Box());
        // The label is as wide as "Name:" and as high as the font.
        EXPECT_EQ(dlg.Label()->GetLeft(), dlg.DialogUnitsToPixels({5, 7, 0, 0}).x);
        EXPECT_LT(dlg.Label()->GetWidth(), dlg.DialogUnitsToPixels({0, 0, 24, 0}).w + 6);
        EXPECT_TRUE(CapturePng(dlg, "eintrag.png"));
        EXPECT_EQ(TextsThatDoNotFit(dlg), std::vector<std::string>{});
        system.PressCloseBox(dlg);
    });
    DialogProgram program([&] { dlg.Create(nullptr); });
    program.Run(system);
    // The end of the dialog resets the pointers, so a late use meets null and not a destroyed
    // control.
    EXPECT_EQ(dlg.Label(), nullptr);
    EXPECT_EQ(dlg.Box(), nullptr);
    EXPECT_EQ(dlg.Ok(), nullptr);
}

TEST(NameEntryDialogTest, AnAltLetterPressesOk) {
    HeadlessSystem system;
    Eintrag dlg;
    system.Script().WhenIdle([&] { system.Type(dlg, "Kai"); });
    system.Script().WhenIdle([&] { system.PressKey(dlg, WLetterKey('O'), WModAlt); });
    // If Alt+O did not press Ok, this ends the dialog all the same, and the failure shows as an
    // empty name.
    system.Script().WhenIdle([&] {
        if (dlg.IsCreated())
            system.PressCloseBox(dlg);
    });
    DialogProgram program([&] { dlg.Create(nullptr); });
    program.Run(system);
    EXPECT_EQ(dlg.enteredName, WString("Kai"));
}

}  // namespace
