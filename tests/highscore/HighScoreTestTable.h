#pragma once

#include <array>
#include <string>
#include <utility>

#include "highscore/WHighScore.h"

// The default table as the program ships it, and ways to look at a table whole.
namespace hsc {
using Place = std::pair<std::string, std::string>;  // name and score text
using Table = std::array<Place, WHighScore::kPlaces>;

inline const Table kDefaults = {{
    {"glumm optimuffke", "100 punkte"},
    {"tilla wumm", "95 punkte"},
    {"ferko lamm", "90 punkte"},
    {"rubi kess", "85 punkte"},
    {"uffo pi-mahl", "80 punkte"},
    {"gnarz vom berg", "75 punkte"},
    {"kleckerbolz", "70 punkte"},
    {"lumenBoy", "65 punkte"},
    {"flinke feder", "60 punkte"},
}};

// The names as they are stored: GetNameLine wraps them in "||| " and " |||".
inline Table Contents(WHighScore& table) {
    Table out;
    for (int p = 1; p <= WHighScore::kPlaces; ++p) {
        const std::string line(table.GetNameLine(p).View());
        const std::size_t frame = std::string("||| ").size();
        out[static_cast<std::size_t>(p - 1)] = {line.substr(frame, line.size() - 2 * frame),
                                                std::string(table.GetScoreText(p).View())};
    }
    return out;
}

// The bytes of the file that holds table.
inline std::string FileBytes(const Table& table) {
    std::string bytes;
    for (const auto& [name, score] : table) {
        bytes += name + '\0' + score + '\0';
    }
    return bytes;
}
}  // namespace hsc
