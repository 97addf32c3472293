#pragma once

// A width and a height in pixels.
struct WSize {
    int w = 0;
    int h = 0;
    bool operator==(const WSize&) const = default;
};
