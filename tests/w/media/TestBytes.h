#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Builds the little-endian structures that the media parsers read, so that each test
// states the bytes it feeds in.
class TestBytes {
  public:
    TestBytes& Byte(std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        return *this;
    }
    TestBytes& Word(std::uint32_t v) { return Byte(v).Byte(v >> 8); }
    TestBytes& Dword(std::uint32_t v) { return Word(v & 0xFFFF).Word(v >> 16); }
    TestBytes& Text(std::string_view s) {
        for (char c : s)
            Byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    TestBytes& Append(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    TestBytes& PadTo4() {
        while (bytes.size() % 4)
            Byte(0);
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};
