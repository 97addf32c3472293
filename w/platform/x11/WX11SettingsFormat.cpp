/*
 * Walks a serialized XSETTINGS list entry by entry until the wanted name turns up. A cursor over
 * the bytes keeps a sticky failure flag: the first read that would pass the end clears it, and
 * later reads give zero or empty text without moving. The lookup can therefore read a whole entry
 * unchecked and test the flag once, before it uses the name or value.
 */
#include "w/platform/x11/WX11SettingsFormat.h"

#include <cstddef>

namespace {
// Reads the list's numbers in the byte order its first byte names, never past its end.
class Reader {
  public:
    explicit Reader(std::span<const unsigned char> data) : data_(data) {}
    bool Ok() const { return ok_; }
    void SetBigEndian(bool big) { big_ = big; }
    std::uint32_t Number(std::size_t bytes) {
        if (!Has(bytes))
            return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Bytes 2C 01 give 0x2C01 = 11265 in big-endian order and 0x012C = 300 in
            // little-endian.
            const std::uint32_t byte = data_[at_ + (big_ ? i : bytes - 1 - i)];
            value = (value << 8) | byte;
        }
        at_ += bytes;
        return value;
    }
    std::string_view Text(std::size_t length) {
        if (!Has(Padded(length)))
            return {};
        const std::string_view text(reinterpret_cast<const char*>(data_.data() + at_), length);
        at_ += Padded(length);
        return text;
    }
    void Skip(std::size_t bytes) {
        if (Has(bytes))
            at_ += bytes;
    }

  private:
    // Texts are padded to a multiple of four bytes: 5 gives 8, while 0 and 8 stay.
    static std::size_t Padded(std::size_t length) { return (length + 3) / 4 * 4; }
    bool Has(std::size_t bytes) {
        // at_ never exceeds the size, so this subtraction cannot wrap.
        ok_ = ok_ && bytes <= data_.size() - at_;
        return ok_;
    }
    std::span<const unsigned char> data_;
    std::size_t at_ = 0;
    bool big_ = false;
    bool ok_ = true;
};

enum : std::uint32_t { kInteger = 0, kString = 1, kColour = 2 };
}  // namespace

std::optional<std::int32_t> WXSettingsInteger(std::span<const unsigned char> data,
                                              std::string_view name) {
    Reader in(data);
    // A single byte reads the same in either order, so it can be read before the order is known.
    in.SetBigEndian(in.Number(1) == 1);
    in.Skip(3);
    in.Number(4);  // the manager's serial
    const std::uint32_t count = in.Number(4);
    for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
        const std::uint32_t type = in.Number(1);
        in.Skip(1);
        const std::string_view found = in.Text(in.Number(2));
        in.Number(4);  // the serial of its last change
        std::optional<std::int32_t> value;
        if (type == kInteger) {
            value = static_cast<std::int32_t>(in.Number(4));
        } else if (type == kString) {
            in.Text(in.Number(4));
        } else if (type == kColour) {
            in.Skip(8);
        } else {
            return std::nullopt;  // a type the format does not have: the rest is unreadable
        }
        // A setting of this name with another type ends the search with an empty value.
        if (in.Ok() && found == name)
            return value;
    }
    return std::nullopt;
}
