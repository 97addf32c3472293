#pragma once

#include <optional>
#include <span>

#include "w/window/WBaseUnits.h"
#include "w/window/WFontSpec.h"

// Dialog base units of the embedded faces, one a pixel em from 1 up, as the build
// measured them (tools/fonts), so that laying out a form needs no rasterizer.
struct WSdlBaseUnitsTable {
    std::span<const WBaseUnits> regular;
    std::span<const WBaseUnits> bold;

    std::optional<WBaseUnits> Find(const WFontSpec& font) const;
};

// The table the build wrote for the faces embedded in this program.
const WSdlBaseUnitsTable& WSdlEmbeddedBaseUnits();
