#include <gtest/gtest.h>

#include <memory>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/window/WTextPainter.h"

namespace {

// Each screen holds the font library for itself: closing one leaves the other's fonts,
// whichever order the two are opened and closed in.
TEST(ScreensTest, TwoScreensOpenAtOnceCloseInEitherOrder) {
    for (bool firstGoesFirst : {true, false}) {
        auto first = std::make_unique<HeadlessSystem>();
        auto second = std::make_unique<HeadlessSystem>();
        const WFontSpec font{11, false};
        RunInProgram(*first, [&] { EXPECT_GT(WTextPainter::Measure(font, "Punkte", false).w, 0); });
        RunInProgram(*second,
                     [&] { EXPECT_GT(WTextPainter::Measure(font, "Punkte", false).w, 0); });
        (firstGoesFirst ? first : second).reset();
        HeadlessSystem& left = first ? *first : *second;
        RunInProgram(left, [&] { EXPECT_GT(WTextPainter::Measure(font, "Sekunden", false).w, 0); });
    }
}

}  // namespace
