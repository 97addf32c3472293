#include "w/platform/x11/WX11MonitorsReply.h"

#include <cstring>

namespace {
// RandR's protocol: the reply's header, then per monitor its name, primary and automatic
// flags, the number of its outputs, x, y, width and height, its size in millimetres and
// its outputs.
constexpr std::size_t kHeader = 32;
constexpr std::size_t kCountAt = 12;
constexpr std::size_t kMonitor = 24;
constexpr std::size_t kOutput = 4;

template <class T>
T Read(std::span<const std::uint8_t> bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

struct Monitor {
    bool primary = false;
    WRect bounds;
};
}  // namespace

std::optional<WRect> WX11PrimaryOfMonitors(std::span<const std::uint8_t> reply) {
    if (reply.size() < kHeader)
        return std::nullopt;
    const std::uint32_t count = Read<std::uint32_t>(reply, kCountAt);
    std::optional<Monitor> chosen;
    std::size_t at = kHeader;
    for (std::uint32_t i = 0; i < count && at + kMonitor <= reply.size(); ++i) {
        Monitor monitor;
        monitor.primary = reply[at + 4] != 0;
        monitor.bounds = {Read<std::int16_t>(reply, at + 8), Read<std::int16_t>(reply, at + 10),
                          Read<std::uint16_t>(reply, at + 12), Read<std::uint16_t>(reply, at + 14)};
        if (!chosen || (monitor.primary && !chosen->primary))
            chosen = monitor;
        at += kMonitor + kOutput * Read<std::uint16_t>(reply, at + 6);
    }
    if (!chosen || chosen->bounds.w <= 0 || chosen->bounds.h <= 0)
        return std::nullopt;
    return chosen->bounds;
}
