/*
 * Looks up base units by pixel em, em 1 at index 0; an em outside the face's table gives nullopt.
 */
#include "w/platform/sdl/WSdlBaseUnitsTable.h"

#include <cstddef>

std::optional<WBaseUnits> WSdlBaseUnitsTable::Find(const WFontSpec& font) const {
    const std::span<const WBaseUnits> face = font.bold ? bold : regular;
    if (font.pixelEm < 1 || static_cast<std::size_t>(font.pixelEm) > face.size())
        return std::nullopt;
    return face[static_cast<std::size_t>(font.pixelEm) - 1];
}
