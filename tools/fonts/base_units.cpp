// Writes the dialog base units of the embedded faces as a C++ table, measured by the
// layer's own font engine as a running program would measure them, so that the program
// lays out its first form without setting up the rasterizer.
// Usage: kobalwig_base_units OUT.cpp LARGEST_EM

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "w/platform/sdl/WSdlFonts.h"
#include "w/window/WDialogUnits.h"

namespace {

std::vector<WBaseUnits> Measure(WSdlFonts& fonts, bool bold, int largestEm) {
    std::vector<WBaseUnits> units;
    for (int em = 1; em <= largestEm; ++em)
        units.push_back(WMeasureBaseUnits(fonts, WFontSpec{em, bold}));
    return units;
}

void WriteFace(std::ofstream& out, const char* name, const std::vector<WBaseUnits>& units) {
    out << "const WBaseUnits " << name << "[] = {\n";
    for (const WBaseUnits& u : units)
        out << "    {" << u.x << ", " << u.y << "},\n";
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp LARGEST_EM\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const int largestEm = std::atoi(argv[2]);
    // Measured, never looked up: the engine is given no table.
    WSdlFonts fonts;
    if (!fonts.Ready() || largestEm < 1) {
        std::fprintf(stderr, "%s: cannot measure the embedded faces\n", argv[0]);
        return 1;
    }
    const std::vector<WBaseUnits> regular = Measure(fonts, false, largestEm);
    const std::vector<WBaseUnits> bold = Measure(fonts, true, largestEm);
    // Written beside and renamed: a failed run leaves no half table for the next build.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << "// Written by kobalwig_base_units: the base units of the embedded faces.\n"
               "#include \"w/platform/sdl/WSdlBaseUnitsTable.h\"\n\nnamespace {\n";
        WriteFace(out, "regular", regular);
        WriteFace(out, "bold", bold);
        out << "}  // namespace\n\nconst WSdlBaseUnitsTable& WSdlEmbeddedBaseUnits() {\n"
               "    static const WSdlBaseUnitsTable table{regular, bold};\n"
               "    return table;\n}\n";
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}
