#pragma once

#include <cstddef>
#include <cstdint>

// The vertical metrics Windows gives a TrueType face: the OS/2 table's winAscent and
// winDescent over the head table's units per em.
struct WTrueTypeMetrics {
    int unitsPerEm = 0;
    int winAscent = 0;
    int winDescent = 0;
};

// False when the data is not a TrueType font with those tables.
bool WReadTrueTypeMetrics(const unsigned char* data, std::size_t size, WTrueTypeMetrics& metrics);

// tmAscent and tmDescent as GDI computes them for a pixel em: each rounded up.
int WScaledUp(int units, int pixelEm, int unitsPerEm);
