#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Single-byte Windows-1252 text, the form the program's texts and the high-score file
// use. It becomes UTF-8 only where it meets the platform (drawing, typing).
class WString {
  public:
    static constexpr std::size_t npos = std::string::npos;

    WString() = default;
    // Literals convert freely, as they did in the original library; null reads as empty.
    WString(const char* text) : bytes_(text ? text : "") {}  // NOLINT(google-explicit-constructor)
    WString(const char* text, std::size_t length) : bytes_(text, length) {}
    explicit WString(std::string_view text) : bytes_(text) {}

    // Each code point Windows-1252 can hold becomes its byte; any other code point, and
    // every byte of a malformed sequence, becomes '?'.
    static WString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    static WString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const char* GetText() const { return bytes_.c_str(); }
    std::size_t GetLength() const { return bytes_.size(); }
    bool IsEmpty() const { return bytes_.empty(); }
    std::string_view View() const { return bytes_; }
    char operator[](std::size_t index) const;
    void Clear() { bytes_.clear(); }

    WString& operator+=(const WString& other) {
        bytes_ += other.bytes_;
        return *this;
    }
    WString& operator+=(char c) {
        bytes_ += c;
        return *this;
    }
    friend WString operator+(WString a, const WString& b) { return a += b; }
    friend bool operator==(const WString& a, const WString& b) = default;

    // Negative, zero or positive; ASCII letters compare without regard to case, every
    // other byte by its unsigned value.
    int CompareNoCase(const WString& other) const;
    bool EndsWith(std::string_view suffix) const { return View().ends_with(suffix); }
    // Empty when start lies beyond the end; count is cut at the end.
    WString Substring(std::size_t start, std::size_t count = npos) const;
    std::size_t FindNoCase(std::string_view needle, std::size_t from = 0) const;

  private:
    std::string bytes_;
};
