/*
 * Reads numbers and strings from a byte span through one bounds check, Has, which also sets the
 * lasting failed flag. The wider reads build on Word, so they inherit that check, and callers may
 * test Ok once after a run of reads.
 */
#include "w/media/WByteReader.h"

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

bool WByteReader::Has(std::size_t count) {
    // pos_ never exceeds the size, so the subtraction cannot wrap; pos_ + count could for a huge
    // count.
    if (failed_ || data_.size() - pos_ < count) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t WByteReader::Byte() {
    return Has(1) ? data_[pos_++] : 0;
}

std::uint16_t WByteReader::Word() {
    if (!Has(2))
        return 0;
    const auto value = static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return value;
}

std::uint32_t WByteReader::Dword() {
    // Separate statements fix the order: the low half comes first in the data.
    const std::uint32_t low = Word();
    const std::uint32_t high = Word();
    return low | high << 16;
}

// Also ends where the data does, returning what was decoded so far with the reader failed.
// Surrogates without a partner become U+FFFD.
std::string WByteReader::String16() {
    std::string out;
    char16_t pendingHigh = 0;
    for (;;) {
        const char16_t unit = Word();
        if (!Ok() || unit == 0)
            break;
        if (pendingHigh != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // 0xD83D then 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh = 0;
                continue;
            }
            // The waiting high half had no partner; the current unit is still handled below, so it
            // is not lost.
            AppendUtf8(out, 0xFFFD);
            pendingHigh = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            pendingHigh = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    if (pendingHigh != 0)
        AppendUtf8(out, 0xFFFD);
    return out;
}

std::uint16_t WByteReader::StringOrOrdinal(std::string& text) {
    text.clear();
    // Remaining is 0 on a failed reader, which keeps this peek from looking at data after a
    // failure.
    if (Remaining() >= 2 && data_[pos_] == 0xFF && data_[pos_ + 1] == 0xFF) {
        pos_ += 2;
        return Word();
    }
    text = String16();
    return 0;
}

void WByteReader::Skip(std::size_t count) {
    if (Has(count))
        pos_ += count;
}

void WByteReader::Seek(std::size_t offset) {
    if (failed_ || offset > data_.size()) {
        failed_ = true;
        return;
    }
    pos_ = offset;
}

void WByteReader::AlignTo4() {
    // Counted from the start of the data: position 6 needs 2 bytes, position 8 none.
    const std::size_t pad = (4 - pos_ % 4) % 4;
    // The last item of a template may end without its padding.
    if (pad <= data_.size() - pos_)
        pos_ += pad;
}
