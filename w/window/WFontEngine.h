#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "w/core/WString.h"
#include "w/window/WBaseUnits.h"
#include "w/window/WFontSpec.h"

struct WFontMetrics {
    int height = 0;  // ascent plus descent
    int ascent = 0;
    int descent = 0;
};

// A line of text rendered to coverage, one byte a pixel (0 or 255: hinted, unsmoothed,
// as the classic desktop drew its dialog font).
struct WTextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Measures and renders text in the embedded dialog face.
class WFontEngine {
  public:
    virtual ~WFontEngine() = default;
    virtual WFontMetrics Metrics(const WFontSpec& font) = 0;
    virtual int TextWidth(const WFontSpec& font, const WString& text) = 0;
    // The returned mask stays valid until the next call.
    virtual const WTextMask& Render(const WFontSpec& font, const WString& text) = 0;
    // The dialog base units of a font when the engine has them without measuring text
    // (measuring sets up the whole rasterizer); none, and they are measured, otherwise.
    virtual std::optional<WBaseUnits> KnownBaseUnits(const WFontSpec&) { return std::nullopt; }
};
