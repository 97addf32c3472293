/*
 * Checks and converts the UTF-8 text of scripts. FindNonWindows1252 and ToUtf16 walk the text with
 * the same decoder, NextCodePoint, so they agree on where characters begin. The check has to come
 * first: ToUtf16 reports nothing and would put U+FFFD in place of malformed input.
 */
#include "tools/rc/RcText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The characters that Windows-1252 puts at 0x80 to 0x9F; the rest of the upper half is
// Latin-1 and maps to itself.
constexpr std::array<char32_t, 27> kUpperControls = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

// U+0080 to U+009F fall through to the table and are refused, since Windows-1252 has other
// characters at those bytes.
bool InWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    return std::find(kUpperControls.begin(), kUpperControls.end(), c) != kUpperControls.end();
}

// Decodes one UTF-8 sequence at text[i], advancing i; U+FFFD for anything malformed.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    // The lead byte tells how many bytes follow and holds the top bits. For E2 82 AC, c goes 0x2,
    // 0x82, 0x20AC, the euro sign.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07u;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return 0xFFFD;
        const auto next = static_cast<std::uint8_t>(text[i]);
        // The offending byte is not consumed, so decoding resumes with it as the next lead byte.
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (next & 0x3Fu);
        ++i;
    }
    // Refuses a value that a shorter sequence could hold, such as C0 80 for 0, and also surrogates
    // and values beyond Unicode.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0xFFFD;
    return c;
}

}  // namespace

std::optional<char32_t> FindNonWindows1252(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c == 0xFFFD || !InWindows1252(c))
            return c;
    }
    return std::nullopt;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // Every Windows-1252 character lies in the basic plane: one UTF-16 unit each.
        out.push_back(static_cast<char16_t>(NextCodePoint(utf8, i)));
    }
    return out;
}

// Changes only a to z whatever the locale, so the bytes of multi-byte UTF-8 characters stay
// intact.
std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToUpperAscii(a) == ToUpperAscii(b);
}
