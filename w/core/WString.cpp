/*
 * Formatting, comparison and searching on single-byte text. Case folding touches only A to Z, so
 * accented letters match only themselves, whatever the locale.
 */
#include "w/core/WString.h"

#include <algorithm>
#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace {
char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}
}  // namespace

char WString::operator[](std::size_t index) const {
    assert(index < bytes_.size());
    return bytes_[index];
}

WString WString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatting runs twice, first to measure and then to write. The first pass uses up its
    // argument list, so it gets a copy.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    WString out;
    // An empty result or a negative length, which reports an error, leaves the string empty.
    if (length > 0) {
        // vsnprintf needs room for the terminator, which std::string keeps anyway.
        out.bytes_.resize(static_cast<std::size_t>(length));
        std::vsnprintf(out.bytes_.data(), out.bytes_.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

int WString::CompareNoCase(const WString& other) const {
    const std::size_t common = std::min(bytes_.size(), other.bytes_.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII. Folding is to lower case,
        // which puts '_' (95) before 'A' (folded to 97).
        const auto a = static_cast<unsigned char>(FoldAscii(bytes_[i]));
        const auto b = static_cast<unsigned char>(FoldAscii(other.bytes_[i]));
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    if (bytes_.size() == other.bytes_.size()) {
        return 0;
    }
    return bytes_.size() < other.bytes_.size() ? -1 : 1;
}

WString WString::Substring(std::size_t start, std::size_t count) const {
    if (start >= bytes_.size()) {
        return {};
    }
    return WString(View().substr(start, count));
}

std::size_t WString::FindNoCase(std::string_view needle, std::size_t from) const {
    // The order of the tests keeps the unsigned subtraction from wrapping, here and for last
    // below.
    if (from > bytes_.size() || needle.size() > bytes_.size() - from) {
        return npos;
    }
    // The last start at which the needle still fits: 5 bytes and a needle of 2 give 3. An empty
    // needle matches at from, even at the very end.
    const std::size_t last = bytes_.size() - needle.size();
    for (std::size_t i = from; i <= last; ++i) {
        if (EqualNoCase(View().substr(i, needle.size()), needle)) {
            return i;
        }
    }
    return npos;
}
