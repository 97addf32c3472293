#pragma once

// The dialog base units of a font: a horizontal unit is a quarter of its average
// character width, a vertical unit an eighth of its height.
struct WBaseUnits {
    int x = 6;
    int y = 13;
    bool operator==(const WBaseUnits&) const = default;
};
