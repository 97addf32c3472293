/*
 * Checks the dialog template parser against a compiled dialog held in the test fixtures. The
 * fixture class looks the resource up anew for each test, and two routes lead into the parser:
 * LoadDialogTemplate finds a dialog by name in the module, while ParseDialogTemplate takes the
 * bytes directly. The first tests compare parsed fields with known values. The later ones feed
 * cut, garbled and old-format bytes, where refusing or staying within bounds is what counts.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/w/media/FixtureResources.h"
#include "w/media/WDialogTemplate.h"
#include "w/media/WModule.h"
#include "w/media/WStyles.h"

namespace {

using namespace win32;

class DialogTemplateTest : public testing::Test {
  protected:
    // Must stay declared before round: members are initialised in declaration order, and round is
    // found through module.
    const WModule module{FixtureResources()};
    std::span<const std::uint8_t> round = module.Find(WResourceType::Dialog, "ID_ROUND");
};

TEST_F(DialogTemplateTest, WindowFieldsSurviveTheRoundTrip) {
    WDialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate(module, "id_Round", t));
    EXPECT_EQ(t.caption.ToUtf8(), "Größe | \"Ü\"");
    EXPECT_EQ(t.caption.GetLength(), 11u);  // one byte per character: Windows-1252
    // DS_SETFONT goes with the font checked below: it marks a template that carries point size,
    // weight, italic and face name.
    EXPECT_EQ(t.style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT);
    EXPECT_EQ(t.exStyle, WS_EX_TOOLWINDOW);
    EXPECT_EQ(t.x, -5);
    EXPECT_EQ(t.y, 10);
    EXPECT_EQ(t.cx, 300);
    EXPECT_EQ(t.cy, 200);
    EXPECT_EQ(t.pointSize, 10);
    EXPECT_EQ(t.faceName, "Arial");
    EXPECT_EQ(t.weight, 700);
    EXPECT_TRUE(t.italic);
}

TEST_F(DialogTemplateTest, ItemsSurviveTheRoundTripWithRcDefaults) {
    const std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
    // The first item spells out its style because it alone lacks WS_VISIBLE. The last one tries
    // the limits: an id of -1, a negative x, the largest signed 16-bit width 0x7FFF and text given
    // as raw bytes.
    const WDialogItem expected[] = {
        {101, "Button", "&Go", WS_CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, WS_EX_STATICEDGE, 1, 2, 30,
         14},
        {102, "msctls_updown32", "", kChild | UDS_WRAP, 0, 3, 4, 11, 13},
        {103, "msctls_trackbar32", "", kChild | TBS_NOTICKS, 0, 5, 6, 100, 15},
        {104, "Static", "links", kChild | SS_LEFT | WS_GROUP, 0, 7, 8, 20, 8},
        {105, "Static", "mitte", kChild | SS_CENTER | WS_GROUP, 0, 9, 10, 20, 8},
        {106, "Static", "rechts", kChild | SS_RIGHT | WS_GROUP, 0, 11, 12, 20, 8},
        {107, "Button", "Knopf", kChild | BS_PUSHBUTTON, 0, 13, 14, 40, 14},
        {1, "Button", "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 15, 16, 40, 14},
        {109, "Button", "Rahmen", kChild | BS_GROUPBOX, 0, 17, 18, 100, 50},
        {201, "Edit", "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, WS_EX_CLIENTEDGE, 19,
         20, 60, 13},
        {110, "Button", "an", kChild | BS_CHECKBOX | WS_TABSTOP, 0, 21, 22, 30, 10},
        {111, "Button", "auto", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 23, 24, 30, 10},
        {-1, "Static", "\x80\x82\x83", kChild | SS_ETCHEDFRAME, 0, -30, 0, 0x7FFF, 1},
    };
    WDialogTemplate t;
    ASSERT_TRUE(ParseDialogTemplate(round, t));
    // Stops on a wrong count, since the loop uses the parsed item's position to index expected.
    ASSERT_EQ(t.items.size(), std::size(expected));
    for (std::size_t i = 0; i < t.items.size(); ++i) {
        const WDialogItem& got = t.items[i];
        const WDialogItem& want = expected[i];
        SCOPED_TRACE("item " + std::to_string(want.id));
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.controlClass, want.controlClass);
        EXPECT_EQ(got.text.View(), want.text.View());
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.exStyle, want.exStyle);
        // The extra parentheses keep the preprocessor from splitting the braced lists at their
        // commas.
        EXPECT_EQ((std::vector{got.x, got.y, got.cx, got.cy}),
                  (std::vector{want.x, want.y, want.cx, want.cy}));
    }
}

TEST_F(DialogTemplateTest, DialogWithoutFontOrItemsKeepsRcDefaults) {
    WDialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate(module, "EMPTY", t));
    EXPECT_EQ(t.style, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_EQ(t.pointSize, 0);
    EXPECT_TRUE(t.faceName.empty());
    EXPECT_TRUE(t.items.empty());
    EXPECT_FALSE(LoadDialogTemplate(module, "ID_MISSING", t));
}

// Every prefix of a template lacks something the parser needs; none may be accepted,
// and under the sanitizers none may be read past.
TEST_F(DialogTemplateTest, RejectsEveryTruncation) {
    // With an empty span the loop would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(round.empty());
    for (std::size_t size = 0; size < round.size(); ++size) {
        std::vector<std::uint8_t> cut(round.begin(), round.begin() + static_cast<long>(size));
        WDialogTemplate t;
        EXPECT_FALSE(ParseDialogTemplate(cut, t)) << "accepted " << size << " of " << round.size();
    }
}

TEST_F(DialogTemplateTest, SurvivesGarbledBytes) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1998);
    for (int run = 0; run < 3000; ++run) {
        std::vector<std::uint8_t> bytes(round.begin(), round.end());
        // Writes one to eight random bytes: one in run 0, eight in run 7, one again in run 8. A
        // position may be drawn twice.
        for (int flips = 0; flips < 1 + run % 8; ++flips) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        WDialogTemplate t;
        if (ParseDialogTemplate(bytes, t)) {
            // Garbled bytes may still parse, but then the item count has to fit the data: 260
            // bytes allow at most 10 items.
            EXPECT_LE(t.items.size() * 26, bytes.size());
        }
    }
}

// Read as little-endian words, these bytes begin with 0x00C0 and 0x80C8, so neither word matches
// the extended header.
TEST(DialogTemplateParseTest, RejectsTheOldTemplateFormat) {
    // A DLGTEMPLATE starts with its style, not with version 1 and 0xFFFF.
    const std::vector<std::uint8_t> old = {0xC0, 0x00, 0xC8, 0x80, 0,  0, 0, 0, 0, 0, 0, 0,
                                           0,    0,    10,   0,    10, 0, 0, 0, 0, 0, 0, 0};
    WDialogTemplate t;
    EXPECT_FALSE(ParseDialogTemplate(old, t));
}

}  // namespace
