#pragma once

// The lowest and highest position of a control that steps through numbers.
struct WRange {
    int low = 0;
    int high = 0;
};
