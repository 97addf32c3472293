// RandR 1.5's GetMonitors reply as the server writes it to a client of this machine's
// byte order: a 32-byte header with the count at byte 12, then per monitor its name,
// primary and automatic flags, its number of outputs, x, y, width, height, its size in
// millimetres and its outputs. The replies here are built by hand from that layout.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "w/platform/x11/WX11MonitorsReply.h"

namespace {
struct Monitor {
    bool primary;
    WRect bounds;
    std::uint16_t outputs = 1;
};

template <class T>
void Put(std::vector<std::uint8_t>& bytes, T value) {
    std::uint8_t raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

std::vector<std::uint8_t> Reply(const std::vector<Monitor>& monitors) {
    std::vector<std::uint8_t> bytes(12, 0);
    Put<std::uint32_t>(bytes, static_cast<std::uint32_t>(monitors.size()));
    bytes.resize(32, 0);
    for (const Monitor& m : monitors) {
        Put<std::uint32_t>(bytes, 300);  // the name's atom
        bytes.push_back(m.primary ? 1 : 0);
        bytes.push_back(1);
        Put<std::uint16_t>(bytes, m.outputs);
        Put<std::int16_t>(bytes, static_cast<std::int16_t>(m.bounds.x));
        Put<std::int16_t>(bytes, static_cast<std::int16_t>(m.bounds.y));
        Put<std::uint16_t>(bytes, static_cast<std::uint16_t>(m.bounds.w));
        Put<std::uint16_t>(bytes, static_cast<std::uint16_t>(m.bounds.h));
        Put<std::uint32_t>(bytes, 508);
        Put<std::uint32_t>(bytes, 286);
        for (int i = 0; i < m.outputs; ++i)
            Put<std::uint32_t>(bytes, 60 + static_cast<std::uint32_t>(i));
    }
    return bytes;
}

struct Case {
    std::string what;
    std::vector<Monitor> monitors;
    std::size_t cut;  // bytes taken off the end
    std::optional<WRect> primary;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

struct MonitorsReplyTest : ::testing::TestWithParam<Case> {};

TEST_P(MonitorsReplyTest, ThePrimaryElseTheFirstWithASize) {
    std::vector<std::uint8_t> bytes = Reply(GetParam().monitors);
    bytes.resize(bytes.size() - GetParam().cut);
    EXPECT_EQ(WX11PrimaryOfMonitors(bytes), GetParam().primary);
}

const WRect kLeft{0, 0, 1920, 1080};
const WRect kRight{1920, 0, 1920, 1080};

INSTANTIATE_TEST_SUITE_P(
    Replies, MonitorsReplyTest,
    ::testing::Values(
        Case{"no monitor", {}, 0, std::nullopt},
        Case{"one, not marked", {{false, kLeft}}, 0, kLeft},
        Case{"the second marked", {{false, kLeft}, {true, kRight}}, 0, kRight},
        Case{"the first of two marked", {{true, kRight}, {true, kLeft}}, 0, kRight},
        Case{"after one of three outputs", {{false, kLeft, 3}, {true, kRight}}, 0, kRight},
        Case{"at negative coordinates",
             {{true, {-1920, -40, 1920, 1080}}},
             0,
             WRect{-1920, -40, 1920, 1080}},
        Case{"without a size", {{true, {0, 0, 0, 1080}}}, 0, std::nullopt},
        Case{"the second cut short", {{false, kLeft}, {true, kRight}}, 20, kLeft},
        Case{"a header cut short", {}, 1, std::nullopt}),
    [](const ::testing::TestParamInfo<Case>& param) {
        std::string name;
        for (char c : param.param.what)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });
}  // namespace
