/*
 * Pins down how WString stores and handles text: as bytes in Windows-1252, with UTF-8 only at its
 * borders. The first tests convert in both directions, and the later ones join, compare, search,
 * cut and format. Expected texts written with \x escapes are the stored bytes, so they do not
 * depend on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/w/core/WStringPrinter.h"
#include "w/core/WString.h"

using namespace std::string_literals;

namespace {
// Both texts are std::string rather than char pointers so that the row with a NUL in the middle
// keeps its full length.
struct Utf8Case {
    const char* what;
    std::string utf8;
    std::string bytes;
};

TEST(WStringUtf8, FromUtf8GivesTheWindows1252Bytes) {
    // A valid character outside the code page costs one question mark however many bytes it has,
    // so the four bytes of U+1F600 give one. Invalid input costs one for each byte: the two bytes
    // of a sequence cut short give two.
    const Utf8Case cases[] = {
        Utf8Case{"ascii", "glumm optimuffke", "glumm optimuffke"},
        Utf8Case{"umlauts", "äöüÄÖÜß", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF"},
        Utf8Case{"euro", "5 €", "5 \x80"},
        Utf8Case{"the 0x80 row", "‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
                 "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                 "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        Utf8Case{"no-break space and y with diaeresis", "\u00A0\u00FF", "\xA0\xFF"},
        Utf8Case{"undefined bytes keep their C1 controls", "\u0081\u008D\u008F\u0090\u009D",
                 "\x81\x8D\x8F\x90\x9D"},
        Utf8Case{"other C1 controls", "\u0080\u0085", "??"},
        Utf8Case{"outside 1252", "a\u0101b\u65E5c", "a?b?c"},
        Utf8Case{"outside the plane", "x\U0001F600y", "x?y"},
        Utf8Case{"stray continuation", "a\x80z", "a?z"},
        Utf8Case{"invalid lead bytes", "\xC0\xC1\xF5\xFF", "????"},
        Utf8Case{"cut short at the end", "ab\xE2\x82", "ab??"},
        Utf8Case{"cut short before ascii", "\xC3(", "?("},
        Utf8Case{"overlong slash", "\xE0\x80\xAF", "???"},
        Utf8Case{"surrogate", "\xED\xA0\x80", "???"},
        Utf8Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        Utf8Case{"NUL is kept", "a\0b"s, "a\0b"s}};
    for (const auto& c : cases) {
        EXPECT_EQ(WString::FromUtf8(c.utf8).View(), c.bytes) << c.what;
    }
}

TEST(WStringUtf8, ShowsTheBytesAsTheirCharacters) {
    EXPECT_EQ(WString("\xE4\xF6\xFC\xC4\xD6\xDC\xDF").ToUtf8(), "äöüÄÖÜß");
    EXPECT_EQ(WString("\x80 \x9F \x81").ToUtf8(), "€ Ÿ \u0081");
    EXPECT_EQ(WString("Gro\xDF").ToUtf8(), "Groß");
}

TEST(WStringUtf8, EveryByteSurvivesTheTripThroughUtf8) {
    // Covers the five bytes without a Windows-1252 character too. They return only because both
    // directions map them to the C1 control of the same number.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const WString text(&byte, 1);
        EXPECT_EQ(WString::FromUtf8(text.ToUtf8()), text) << "byte " << b;
    }
}

TEST(WString, KeepsTheBytesItIsGiven) {
    // The length is passed because a text given by pointer alone ends at its first NUL.
    const WString withNul("a\0b", 3);
    EXPECT_EQ(withNul.GetLength(), 3u);
    // Would fail if the comparison stopped at the NUL.
    EXPECT_NE(withNul, WString("a"));
    EXPECT_EQ(WString(nullptr), WString());
    EXPECT_TRUE(WString(nullptr).IsEmpty());
    EXPECT_STREQ(WString("\xDF").GetText(), "\xDF");
    // Even an empty text must give a pointer to a terminated string, never null.
    EXPECT_EQ(std::strlen(WString().GetText()), 0u);
}

TEST(WString, JoinsAndCompares) {
    WString text = "100";
    text += " punkte";
    text += ' ';
    EXPECT_EQ(text, WString("100 punkte "));
    EXPECT_EQ(WString("||| ") + WString() + " |||", WString("|||  |||"));
    EXPECT_NE(WString("abc"), WString("ABC"));
    EXPECT_TRUE(text.EndsWith(" "));
    EXPECT_FALSE(WString("x.EXE").EndsWith(".exe"));
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

TEST(WString, CompareNoCaseFoldsAsciiLettersOnly) {
    const CompareCase cases[] = {
        {"", "", 0},         {"ID_Form1", "id_form1", 0}, {"abc", "ABD", -1},
        {"ABD", "abc", 1},   {"ab", "ABC", -1},           {"abc", "ab", 1},
        {"\xE4", "\xC4", 1},  // ä and Ä are not ASCII letters
        {"z", "\xE4", -1},    // bytes above 0x7F sort after ASCII
    };
    for (const auto& c : cases) {
        const int result = WString(c.a).CompareNoCase(c.b);
        // Reduces the result to -1, 0 or 1, because just its sign matters, not its size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(WString, FindNoCase) {
    const WString command = "/usr/bin/FireFox.EXE %1";
    // "/usr/bin/" takes 9 characters and "FireFox" 7, so the match starts at 16.
    EXPECT_EQ(command.FindNoCase(".exe"), 16u);
    EXPECT_EQ(command.FindNoCase("firefox"), 9u);
    EXPECT_EQ(command.FindNoCase("chrome"), WString::npos);
    EXPECT_EQ(WString("aAa").FindNoCase("a", 1), 1u);
    EXPECT_EQ(WString("aAa").FindNoCase("aa", 2), WString::npos);
    // An empty text is found at any start up to and including the length, here 3, but not beyond
    // it.
    EXPECT_EQ(WString("abc").FindNoCase("", 3), 3u);
    EXPECT_EQ(WString("abc").FindNoCase("", 4), WString::npos);
    EXPECT_EQ(WString("ab").FindNoCase("abc"), WString::npos);
}

TEST(WString, Substring) {
    const WString text = "abcdef";
    EXPECT_EQ(text.Substring(2, 3), WString("cde"));
    EXPECT_EQ(text.Substring(2), WString("cdef"));
    // A count that runs past the end is cut to what is left, and a start at or past the end gives
    // an empty text.
    EXPECT_EQ(text.Substring(4, 100), WString("ef"));
    EXPECT_EQ(text.Substring(6), WString());
    EXPECT_EQ(text.Substring(100, 1), WString());
}

TEST(WString, Format) {
    EXPECT_EQ(WString::Format("%i", 150), WString("150"));
    EXPECT_EQ(WString::Format("%i", -40), WString("-40"));
    EXPECT_EQ(WString::Format("Du hast %i Punkte erzielt!", 0),
              WString("Du hast 0 Punkte erzielt!"));
    EXPECT_EQ(WString::Format("%s", ""), WString());
    // The formatted text has 5002 bytes and must come back whole.
    const std::string longText(5000, 'x');
    EXPECT_EQ(WString::Format("[%s]", longText.c_str()).View(), "[" + longText + "]");
}

TEST(WStringDeathTest, IndexOutsideTheTextIsAProgrammingError) {
    const WString text = "ab";
    EXPECT_EQ(text[1], 'b');
    // Index 2 equals the length, so even the place of the terminator is out of bounds. Without
    // debug checks the statement just runs and no death is expected.
    EXPECT_DEBUG_DEATH(static_cast<void>(text[2]), "");
}
}  // namespace
