#pragma once

#include <optional>
#include <string_view>

#include "w/window/WRect.h"

// How many device pixels one of the program's pixels takes across and down. The program
// lays out and computes in its own pixels, as on a 96-dpi screen; the platform shows
// them at the scale, so that nothing gets smaller on a dense screen.
struct WScale {
    int factor = 1;

    WRect ToDevice(const WRect& r) const {
        return {r.x * factor, r.y * factor, r.w * factor, r.h * factor};
    }
    // The program's pixel that holds a device pixel, also left of and above the origin.
    WPoint ToLogical(int deviceX, int deviceY) const {
        return {FloorDiv(deviceX), FloorDiv(deviceY)};
    }
    // The program's pixels that lie wholly inside a device rectangle.
    WRect InsideOf(const WRect& device) const;
    bool operator==(const WScale&) const = default;

  private:
    int FloorDiv(int v) const { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); }
};

// The whole factor a screen of `dpi` dots per inch is shown at: the whole multiples of
// 96 it holds, at least 1 (144 dpi is 1, 192 dpi is 2).
int WScaleForDpi(double dpi);
// The Xft.dpi value of the X resources (the text of the root window's RESOURCE_MANAGER);
// none where it is missing or not a positive number.
std::optional<double> WXftDpi(std::string_view resources);
// What a GDK_SCALE value asks for: a whole factor from 1 to 8; none otherwise.
std::optional<int> WScaleFromVariable(const char* value);
// The largest factor up to `factor` at which a screen of `deviceWidth` x `deviceHeight`
// still holds 640 x 480 of the program's pixels: the field must be larger than its
// largest figure, and the start window must fit. Never below 1.
int WFitScale(int factor, int deviceWidth, int deviceHeight);
// The desktop's choice, as GTK makes it: GDK_SCALE where it names one, else the window
// scale the desktop's settings publish (XSETTINGS Gdk/WindowScalingFactor, from 1 to 8),
// else Xft.dpi, else the scale the compositor gives the output (0 where none is known),
// else 1.
int WDesktopScale(const char* gdkScale, std::string_view xResources, int outputScale,
                  std::optional<int> windowScaling = std::nullopt);
