#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The integer setting `name` in the bytes of an XSETTINGS manager's _XSETTINGS_SETTINGS
// property (the desktop's settings daemon publishes GTK's settings there, among them
// Gdk/WindowScalingFactor). None where it is missing, is not an integer, or the bytes do
// not hold a whole list of settings.
std::optional<std::int32_t> WXSettingsInteger(std::span<const unsigned char> data,
                                              std::string_view name);
