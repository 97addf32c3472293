#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Reads the little-endian structures of resource data without ever reading past the end.
// A read beyond the end yields zero and marks the reader failed, so a parser can read a
// whole structure and check once.
class WByteReader {
  public:
    explicit WByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t Byte();
    std::uint16_t Word();
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }
    std::uint32_t Dword();
    std::int32_t Long() { return static_cast<std::int32_t>(Dword()); }

    // A zero-terminated UTF-16 string, returned as UTF-8.
    std::string String16();
    // Win32's "string or ordinal": 0xFFFF and a number, or a string. 0 for a string.
    std::uint16_t StringOrOrdinal(std::string& text);

    void Skip(std::size_t count);
    void Seek(std::size_t offset);
    void AlignTo4();

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return failed_ ? 0 : data_.size() - pos_; }
    bool Ok() const { return !failed_; }
    void Fail() { failed_ = true; }

  private:
    bool Has(std::size_t count);

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
