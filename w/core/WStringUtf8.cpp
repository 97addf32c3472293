// The two conversions between WString's Windows-1252 bytes and UTF-8.
#include <array>

#include "w/core/WString.h"

namespace {
// Bytes 0x80 to 0x9F. The five that Windows-1252 leaves undefined stand for the C1
// control of the same number, as Windows maps them, so that every byte survives a trip
// through UTF-8 and back.
constexpr std::array<char32_t, 32> kHighBytes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kMalformed = 0xFFFFFFFF;

char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighBytes[byte - 0x80] : byte;
}

char ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighBytes.size(); ++i) {
        if (kHighBytes[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Every code point of Windows-1252 lies below U+10000.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the sequence a lead byte announces, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point that starts at text[at], or kMalformed when the bytes there are not a
// well-formed sequence (overlong forms, surrogates and values beyond U+10FFFF included).
char32_t DecodeAt(std::string_view text, std::size_t at, int& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = SequenceLength(lead);
    if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) {
        return kMalformed;
    }
    static constexpr std::array<unsigned char, 5> kLeadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = lead & kLeadMask[static_cast<std::size_t>(length)];
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return kMalformed;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    static constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = cp < kSmallest[static_cast<std::size_t>(length)];
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return overlong || surrogate || cp > 0x10FFFF ? kMalformed : cp;
}
}  // namespace

WString WString::FromUtf8(std::string_view utf8) {
    WString out;
    out.bytes_.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        int length = 0;
        const char32_t cp = DecodeAt(utf8, at, length);
        if (cp == kMalformed) {
            // One '?' per byte, then resynchronise at the very next byte.
            out.bytes_ += '?';
            ++at;
        } else {
            out.bytes_ += ByteOf(cp);
            at += static_cast<std::size_t>(length);
        }
    }
    return out;
}

std::string WString::ToUtf8() const {
    std::string out;
    out.reserve(bytes_.size());
    for (const char c : bytes_) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}
