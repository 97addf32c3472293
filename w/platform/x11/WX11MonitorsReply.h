#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "w/window/WRect.h"

// The bounds of the primary monitor in the screen's device pixels, from the whole reply
// (its 32 bytes of header and what follows) to RandR 1.5's GetMonitors, in the byte order
// of this machine, as the server writes it for us: the monitor marked primary, else the
// first. None where the reply tells of no monitor with a size, or is cut short.
std::optional<WRect> WX11PrimaryOfMonitors(std::span<const std::uint8_t> reply);
