#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads a VS_VERSIONINFO tree as Win32's VerQueryValue walks it: each node is wLength,
// wValueLength, wType, a UTF-16 key, padding to 4, the value, padding, then its children,
// each starting on a 4-byte boundary. ok is false when a length points outside the node.
struct VersionNode {
    std::string key;  // ASCII keys only
    std::uint16_t valueLength = 0, type = 0;
    std::vector<std::uint8_t> value;
    std::vector<VersionNode> children;
    bool ok = false;

    static VersionNode Read(std::span<const std::uint8_t> data, std::size_t at = 0) {
        VersionNode node;
        auto word = [&](std::size_t i) {
            return static_cast<std::uint16_t>(data[i] | data[i + 1] << 8);
        };
        if (at % 4 != 0 || at + 6 > data.size())
            return node;
        const std::size_t end = at + word(at);
        if (end > data.size() || end < at + 6)
            return node;
        node.valueLength = word(at + 2);
        node.type = word(at + 4);
        std::size_t i = at + 6;
        for (; i + 1 < end && word(i) != 0; i += 2)
            node.key.push_back(static_cast<char>(word(i)));
        i = (i + 2 + 3) / 4 * 4;
        const std::size_t valueBytes = node.type == 1 ? node.valueLength * 2u : node.valueLength;
        if (i + valueBytes > end)
            return node;
        node.value.assign(data.begin() + static_cast<long>(i),
                          data.begin() + static_cast<long>(i + valueBytes));
        i = (i + valueBytes + 3) / 4 * 4;
        while (i < end) {
            VersionNode child = Read(data.first(end), i);
            if (!child.ok)
                return node;
            i = (i + word(i) + 3) / 4 * 4;
            node.children.push_back(std::move(child));
        }
        node.ok = true;
        return node;
    }

    const VersionNode* Child(const std::string& name) const {
        for (const auto& c : children) {
            if (c.key == name)
                return &c;
        }
        return nullptr;
    }

    // A text value, without its terminating zero.
    std::string Text() const {
        std::string out;
        for (std::size_t i = 0; i + 1 < value.size() && value[i] != 0; i += 2) {
            out.push_back(static_cast<char>(value[i]));
        }
        return out;
    }

    std::uint32_t Dword(std::size_t index) const {
        const std::size_t i = index * 4;
        if (i + 4 > value.size())
            return 0;
        return value[i] | value[i + 1] << 8 | value[i + 2] << 16 |
               static_cast<std::uint32_t>(value[i + 3]) << 24;
    }
};
