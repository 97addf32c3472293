#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Builds a resource's bytes the way Win32 lays them out: little-endian, UTF-16 strings
// with a terminating zero, and structures that start on a DWORD boundary.
class RcBinaryWriter {
  public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Word(std::uint16_t value);
    void Short(std::int16_t value) { Word(static_cast<std::uint16_t>(value)); }
    void Dword(std::uint32_t value);
    void String(std::u16string_view text);
    void Bytes(const std::vector<std::uint8_t>& data);
    void Align4();

    std::size_t Size() const { return bytes_.size(); }
    void PatchWord(std::size_t offset, std::uint16_t value);
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};
