/*
 * Looks a colour number up in a fixed table.
 */
#include "w/window/WColor.h"

#include <array>

WColor WColorFromNumber(int number) {
    static constexpr std::array<WColor, 16> table = {
        WRgb(255, 0, 0),     WRgb(0, 255, 0),     WRgb(0, 0, 255),   WRgb(128, 0, 0),
        WRgb(0, 128, 0),     WRgb(0, 0, 128),     WRgb(0, 0, 0),     WRgb(255, 255, 255),
        WRgb(128, 128, 128), WRgb(192, 192, 192), WRgb(255, 0, 255), WRgb(128, 0, 128),
        WRgb(255, 255, 0),   WRgb(128, 128, 0),   WRgb(0, 255, 255), WRgb(0, 128, 128),
    };
    // Tested before the table is indexed: 1 maps to index 0 and 16 to index 15, while 0 or 17
    // would fall outside.
    if (number < 1 || number > 16)
        return WRgb(0, 0, 0);
    return table[static_cast<std::size_t>(number - 1)];
}
