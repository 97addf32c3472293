/*
 * Appends values to one growing byte buffer, low byte first. Dword and String both go through
 * Word, so the byte order is decided there and in PatchWord.
 */
#include "tools/rc/RcBinaryWriter.h"

void RcBinaryWriter::Word(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void RcBinaryWriter::Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFF));
    Word(static_cast<std::uint16_t>(value >> 16));
}

void RcBinaryWriter::String(std::u16string_view text) {
    for (char16_t c : text)
        Word(static_cast<std::uint16_t>(c));
    Word(0);
}

void RcBinaryWriter::Bytes(const std::vector<std::uint8_t>& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

// Padding counts from the start of the buffer: 5 bytes grow to 8, while 8 stay 8.
void RcBinaryWriter::Align4() {
    while (bytes_.size() % 4 != 0)
        bytes_.push_back(0);
}

// Overwrites bytes already written, so offset + 1 must be below Size().
void RcBinaryWriter::PatchWord(std::size_t offset, std::uint16_t value) {
    bytes_[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
