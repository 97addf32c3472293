#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "w/platform/sdl/WSdlBaseUnitsTable.h"
#include "w/platform/sdl/WSdlFonts.h"
#include "w/window/WDialogUnits.h"

namespace {

// The build's table gives every em of both faces the units a live measure gives, and
// past its end the units are measured.
TEST(BaseUnitsTest, TheBuiltTableMatchesALiveMeasureForEveryEm) {
    const WSdlBaseUnitsTable& table = WSdlEmbeddedBaseUnits();
    WSdlFonts known(table);
    WSdlFonts live;
    ASSERT_TRUE(live.Ready());
    for (const bool bold : {false, true}) {
        const std::size_t ems = bold ? table.bold.size() : table.regular.size();
        EXPECT_GE(ems, 128u) << bold;
        for (int em = 1; em <= static_cast<int>(ems) + 1; ++em) {
            const WFontSpec spec{em, bold};
            const std::optional<WBaseUnits> found = known.KnownBaseUnits(spec);
            EXPECT_EQ(found.has_value(), em <= static_cast<int>(ems)) << em << " " << bold;
            EXPECT_FALSE(live.KnownBaseUnits(spec).has_value()) << em << " " << bold;
            const WBaseUnits measured = WMeasureBaseUnits(live, spec);
            const WBaseUnits given = WMeasureBaseUnits(known, spec);
            EXPECT_EQ(given.x, measured.x) << em << " " << bold;
            EXPECT_EQ(given.y, measured.y) << em << " " << bold;
        }
    }
    // The dialog font's units, which the start window's size rests on.
    EXPECT_EQ(WMeasureBaseUnits(known, WFontSpec{10, false}), (WBaseUnits{6, 13}));
    EXPECT_FALSE(known.KnownBaseUnits(WFontSpec{0, false}).has_value());
}

}  // namespace
