// The XSETTINGS list as a settings daemon publishes it: a byte-order byte, a serial, a
// count, then each setting's type, name, serial and value, every part padded to four
// bytes. The lists here are built by hand from that layout, in either byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "w/platform/x11/WX11SettingsFormat.h"

namespace {
struct Setting {
    std::uint8_t type;  // 0 integer, 1 string, 2 colour
    std::string name;
    std::int32_t integer = 0;
    std::string text;
};

class ListWriter {
  public:
    explicit ListWriter(bool bigEndian) : big_(bigEndian) {}
    std::vector<unsigned char> Write(const std::vector<Setting>& settings) {
        bytes_ = {static_cast<unsigned char>(big_ ? 1 : 0), 0, 0, 0};
        Number(7, 4);
        Number(static_cast<std::uint32_t>(settings.size()), 4);
        for (const Setting& s : settings) {
            bytes_.push_back(s.type);
            bytes_.push_back(0);
            Number(static_cast<std::uint32_t>(s.name.size()), 2);
            Text(s.name);
            Number(3, 4);
            if (s.type == 0) {
                Number(static_cast<std::uint32_t>(s.integer), 4);
            } else if (s.type == 1) {
                Number(static_cast<std::uint32_t>(s.text.size()), 4);
                Text(s.text);
            } else {
                for (int i = 0; i < 4; ++i)
                    Number(0xFFFF, 2);
            }
        }
        return bytes_;
    }

  private:
    void Number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
        }
    }
    void Text(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }
    bool big_;
    std::vector<unsigned char> bytes_;
};

const std::vector<Setting> kDesktop = {
    {1, "Net/ThemeName", 0, "Adwaita"},
    {2, "Gtk/Colour", 0, ""},
    {0, "Xft/DPI", 147456, ""},
    {0, "Gdk/WindowScalingFactor", 2, ""},
    {1, "Gtk/FontName", 0, "Cantarell 11"},
};
}  // namespace

TEST(X11SettingsFormatTest, AnIntegerIsFoundByNameAfterStringsAndColoursInEitherByteOrder) {
    for (const bool big : {false, true}) {
        const std::vector<unsigned char> list = ListWriter(big).Write(kDesktop);
        EXPECT_EQ(WXSettingsInteger(list, "Gdk/WindowScalingFactor"), 2) << big;
        EXPECT_EQ(WXSettingsInteger(list, "Xft/DPI"), 147456) << big;
        // A string's name is no integer, nor is a name that is not there.
        EXPECT_EQ(WXSettingsInteger(list, "Net/ThemeName"), std::nullopt) << big;
        EXPECT_EQ(WXSettingsInteger(list, "Gdk/WindowScaling"), std::nullopt) << big;
    }
}

TEST(X11SettingsFormatTest, AListCutShortOrOfAnUnknownTypeGivesNothingPastTheFault) {
    std::vector<unsigned char> list = ListWriter(false).Write(kDesktop);
    for (std::size_t size = 0; size < list.size(); ++size) {
        const std::vector<unsigned char> cut(list.begin(), list.begin() + size);
        // The setting lies whole in the bytes, or it is not found.
        const auto found = WXSettingsInteger(cut, "Gdk/WindowScalingFactor");
        EXPECT_TRUE(found == std::nullopt || found == 2) << size;
    }
    std::vector<Setting> strange = kDesktop;
    strange[1].type = 7;
    list = ListWriter(false).Write(strange);
    EXPECT_EQ(WXSettingsInteger(list, "Gdk/WindowScalingFactor"), std::nullopt);
    EXPECT_EQ(WXSettingsInteger({}, "Gdk/WindowScalingFactor"), std::nullopt);
}
