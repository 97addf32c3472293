#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/media/WBitmap.h"
#include "w/media/WCursorPixels.h"
#include "w/window/WCanvas.h"
#include "w/window/WFontEngine.h"
#include "w/window/WScale.h"
#include "w/window/WTextPainter.h"

namespace {

// Pixels read back from a canvas carry full alpha, while the colours passed to the drawing calls
// have none. This is also what a freshly resized canvas holds.
constexpr std::uint32_t kFace = 0xFF000000u | WSysColor::Face;
constexpr std::uint32_t kRed = 0xFFFF0000u;

// What the program draws and where the device pixels go.
struct ToDeviceCase {
    int factor;
    WRect logical;
    WRect device;
};

TEST(ScaleTest, LogicalRectanglesBecomeDeviceRectangles) {
    // Position and size are both multiplied, and a negative position keeps its sign: at 3, x = -1
    // becomes -3 and a width of 539 becomes 1617.
    const std::vector<ToDeviceCase> cases = {
        {1, {3, 4, 5, 6}, {3, 4, 5, 6}},
        {2, {3, 4, 5, 6}, {6, 8, 10, 12}},
        {3, {-1, 2, 539, 382}, {-3, 6, 1617, 1146}},
        {2, {0, 0, 539, 382}, {0, 0, 1078, 764}},
    };
    for (const ToDeviceCase& c : cases)
        EXPECT_EQ(WScale{c.factor}.ToDevice(c.logical), c.device) << c.factor;
}

// A pointer at a device pixel is over the program's pixel that holds it.
TEST(ScaleTest, DevicePointsMapBackToThePixelThatHoldsThem) {
    struct Case {
        int factor;
        WPoint device;
        WPoint logical;
    };
    // Negative points must round down, not towards zero as C++ division does. At factor 3, device
    // pixels -6 to -4 form logical pixel -2, so -4 has to give -2, where -4 / 3 would give -1.
    const std::vector<Case> cases = {
        {1, {7, 9}, {7, 9}},   {2, {0, 0}, {0, 0}},          {2, {1, 1}, {0, 0}},
        {2, {2, 3}, {1, 1}},   {2, {1077, 763}, {538, 381}}, {2, {-1, -2}, {-1, -1}},
        {3, {-4, 5}, {-2, 1}},
    };
    for (const Case& c : cases) {
        const WPoint p = WScale{c.factor}.ToLogical(c.device.x, c.device.y);
        EXPECT_EQ(p.x, c.logical.x) << c.factor << " " << c.device.x;
        EXPECT_EQ(p.y, c.logical.y) << c.factor << " " << c.device.y;
    }
    // Every device pixel of a control lies in the control's own rectangle.
    const WScale two{2};
    const WRect control = {70, 165, 45, 13};
    // This is {140, 330, 90, 26}, so the loops try x from 140 to 229 and y from 330 to 355.
    const WRect device = two.ToDevice(control);
    for (int y = device.y; y < device.Bottom(); ++y) {
        for (int x = device.x; x < device.Right(); ++x) {
            const WPoint p = two.ToLogical(x, y);
            ASSERT_TRUE(control.Contains(p.x, p.y)) << x << "," << y;
        }
    }
    // The right edge is exclusive: device x 230 maps to 115, which is 70 + 45 and already outside.
    EXPECT_FALSE(control.Contains(two.ToLogical(device.Right(), device.y).x, control.y));
}

TEST(ScaleTest, AScreenInDevicePixelsHoldsOnlyWholeLogicalPixels) {
    EXPECT_EQ(WScale{2}.InsideOf({0, 0, 3840, 2160}), (WRect{0, 0, 1920, 1080}));
    EXPECT_EQ(WScale{2}.InsideOf({0, 0, 1367, 769}), (WRect{0, 0, 683, 384}));
    // Both edges move inwards. The area spans device pixels 1 to 4. Logical pixel 1 fills 2 and 3
    // and fits, while pixel 0 would need device pixel 0 and pixel 2 would need device pixel 5.
    EXPECT_EQ(WScale{2}.InsideOf({1, 1, 4, 4}), (WRect{1, 1, 1, 1}));
    EXPECT_EQ(WScale{1}.InsideOf({5, 6, 7, 8}), (WRect{5, 6, 7, 8}));
}

TEST(ScaleTest, DpiGivesTheWholeMultiplesOf96ItHolds) {
    const std::vector<std::pair<double, int>> cases = {
        {0, 1},
        {72, 1},
        {96, 1},
        {120, 1},
        {143.9, 1},
        {144, 1},
        {168, 1},
        {191.9, 1},
        {192, 2},
        {239, 2},
        {240, 2},
        {287.9, 2},
        {288, 3},
        {335.99, 3},
        {336, 3},
        {384, 4},
        {719.99, 7},
        {720, 7},
        // The top is 8, however dense.
        {767.99, 7},
        {768, 8},
        {816, 8},
        {100000, 8},
    };
    for (const auto& [dpi, factor] : cases)
        EXPECT_EQ(WScaleForDpi(dpi), factor) << dpi;
}

TEST(ScaleTest, AScreenTooSmallForTheScaleGetsTheLargestThatLeaves640x480) {
    struct Case {
        int factor;
        int width;
        int height;
        int fitted;
    };
    // The wanted factor is an upper limit, lowered until both sides leave enough room. For 8 on
    // 3840 x 2160 the height decides: 2160 / 480 is 4.5, so 4 is the most. A width of 1279 at 2
    // leaves less than 640 and falls to 1. The result stays at 1 even where the screen itself is
    // smaller, and a wanted 0 also becomes 1.
    const std::vector<Case> cases = {
        {2, 3840, 2160, 2}, {3, 3840, 2160, 3}, {4, 3840, 2160, 4}, {8, 3840, 2160, 4},
        {2, 1280, 960, 2},  {2, 1279, 960, 1},  {2, 1366, 768, 1},  {3, 1920, 1440, 3},
        {1, 320, 200, 1},   {0, 3840, 2160, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WFitScale(c.factor, c.width, c.height), c.fitted)
            << c.factor << " " << c.width << "x" << c.height;
}

TEST(ScaleTest, XftDpiIsReadFromTheResources) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"Xft.dpi:\t192\n", 192},
        {"Xft.antialias:\t1\nXft.dpi:\t144.5\nXft.hinting:\t1\n", 144.5},
        {"Xcursor.size: 48\n   Xft.dpi :  120  \n", 120},
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192},
        {"Xft.dpi:\t192", 192},
        {"", std::nullopt},
        {"Xft.dpis:\t192\n", std::nullopt},
        {"XXft.dpi:\t192\n", std::nullopt},
        {"Xft.dpi:\tmany\n", std::nullopt},
        {"Xft.dpi:\t-192\n", std::nullopt},
        {"Xft.dpi:\t192 dpi\n", std::nullopt},
        {"Xft.dpi\t192\n", std::nullopt},
        {"Xft.dpi:\tinf\n", std::nullopt},
        {"Xft.dpi:\tnan\n", std::nullopt},
        {"Xft.dpi:\t1e999\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
    };
    for (const auto& [resources, dpi] : cases)
        EXPECT_EQ(WXftDpi(resources), dpi) << resources;
}

TEST(ScaleTest, TheDesktopsChoiceGoesGdkScaleThenXftDpiThenTheOutput) {
    struct Case {
        const char* gdkScale;
        const char* resources;
        int outputScale;
        int factor;
    };
    // A whole number in gdkScale decides even when it is lower than what the dpi asks for, as "1"
    // against 192 shows. Values such as "", "0", "two", "1.5" and "9" are passed over, not rounded
    // or clamped, and the next source is asked. A dpi that is found also settles the matter: 96
    // gives 1 although the output says 2. With no usable source the factor is 1.
    const std::vector<Case> cases = {
        {nullptr, "", 0, 1},
        {nullptr, "Xft.dpi:\t96\n", 2, 1},
        {nullptr, "Xft.dpi:\t192\n", 0, 2},
        {nullptr, "Xft.dpi:\t288\n", 1, 3},
        {"2", "Xft.dpi:\t96\n", 0, 2},
        {"1", "Xft.dpi:\t192\n", 0, 1},
        {"3", "", 2, 3},
        {"", "Xft.dpi:\t192\n", 0, 2},
        {"0", "Xft.dpi:\t192\n", 0, 2},
        {"two", "", 0, 1},
        {"1.5", "", 0, 1},
        {"9", "", 0, 1},
        {nullptr, "", 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WDesktopScale(c.gdkScale, c.resources, c.outputScale), c.factor)
            << (c.gdkScale ? c.gdkScale : "unset") << " | " << c.resources << " | "
            << c.outputScale;
}

// GTK's window scale from the desktop's settings comes after GDK_SCALE and before
// Xft.dpi, which then sizes GTK's fonts alone; a value outside 1 to 8 is not one.
TEST(ScaleTest, TheDesktopsWindowScalingComesBetweenGdkScaleAndXftDpi) {
    struct Case {
        const char* gdkScale;
        const char* resources;
        std::optional<int> windowScaling;
        int factor;
    };
    const std::vector<Case> cases = {
        {nullptr, "", 2, 2},
        {nullptr, "Xft.dpi:\t192\n", 1, 1},
        {nullptr, "Xft.dpi:\t96\n", 3, 3},
        {"1", "", 2, 1},
        {"3", "Xft.dpi:\t96\n", 2, 3},
        {nullptr, "Xft.dpi:\t192\n", std::nullopt, 2},
        {nullptr, "Xft.dpi:\t192\n", 0, 2},
        {nullptr, "Xft.dpi:\t192\n", 9, 2},
        {nullptr, "", -2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WDesktopScale(c.gdkScale, c.resources, 0, c.windowScaling), c.factor)
            << (c.gdkScale ? c.gdkScale : "unset") << " | " << c.resources << " | "
            << c.windowScaling.value_or(-99);
}

// GDK_SCALE asks for a whole factor from 1 to 8. A refused value is as if it were not
// set: the X resources' 288 dpi decide then, at 3.
TEST(ScaleTest, GdkScaleTakesTheWholeFactorsFromOneToEightAndNothingElse) {
    const char* const resources = "Xft.dpi:\t288\n";
    for (int factor = 1; factor <= 8; ++factor) {
        const std::string value = std::to_string(factor);
        EXPECT_EQ(WScaleFromVariable(value.c_str()), factor) << value;
        EXPECT_EQ(WDesktopScale(value.c_str(), resources, 0), factor) << value;
    }
    for (const char* refused : {"", "0", "9", "10", "16", "-1", "-8", "two", "1.5", "2x", "0x2",
                                " 2", "2 ", "99999999999999999999"}) {
        EXPECT_EQ(WScaleFromVariable(refused), std::nullopt) << "'" << refused << "'";
        EXPECT_EQ(WDesktopScale(refused, resources, 0), 3) << "'" << refused << "'";
    }
    EXPECT_EQ(WScaleFromVariable(nullptr), std::nullopt);
    // At 8 the screen must hold 5120 x 3840 device pixels for 640 x 480 of the program's.
    EXPECT_EQ(WFitScale(WDesktopScale("8", "", 0), 5120, 3840), 8);
    EXPECT_EQ(WFitScale(WDesktopScale("8", "", 0), 5119, 3840), 7);
}

// The device pixels of a canvas, row by row, as characters: '.' face, 'r' red, 'k'
// black, '?' anything else.
std::string Picture(const WCanvas& canvas) {
    std::string out;
    for (int y = 0; y < canvas.DeviceHeight(); ++y) {
        for (int x = 0; x < canvas.DeviceWidth(); ++x) {
            const std::uint32_t p = canvas.DevicePixelAt(x, y);
            // The whole 32-bit value is compared, so a pixel of the right colour but with another
            // alpha shows up as '?'.
            out += p == kFace ? '.' : p == kRed ? 'r' : p == 0xFF000000u ? 'k' : '?';
        }
        // The last row ends in a line break as well, so a wrong width or height makes the strings
        // differ.
        out += '\n';
    }
    return out;
}

TEST(ScaleTest, ACanvasAtTwoPaintsEachPixelAsASquareOfFour) {
    WCanvas canvas;
    canvas.Resize(4, 3, WScale{2});
    EXPECT_EQ(canvas.Width(), 4);
    EXPECT_EQ(canvas.DeviceWidth(), 8);
    EXPECT_EQ(canvas.DeviceHeight(), 6);
    canvas.Fill({1, 0, 2, 1}, 0xFF0000);
    canvas.Point(0, 2, 0x000000);
    // The clip is in the program's pixels too.
    canvas.SetClip({3, 1, 1, 2});
    // The line would run over all four pixels of the row, but only x = 3 lies in the clip, which
    // is device columns 6 and 7. The black point at 0, 2 surviving proves that the rest was cut
    // off.
    canvas.HLine(0, 2, 4, 0xFF0000);
    EXPECT_EQ(Picture(canvas),
              "..rrrr..\n"
              "..rrrr..\n"
              "........\n"
              "........\n"
              "kk....rr\n"
              "kk....rr\n");
    // PixelAt takes logical coordinates, so x = 1 here reads the square that starts at device
    // column 2.
    EXPECT_EQ(canvas.PixelAt(1, 0), kRed);
    EXPECT_EQ(canvas.PixelAt(0, 2), 0xFF000000u);
}

TEST(ScaleTest, PicturesAreEnlargedAndKeepTheirTransparency) {
    // Red, clear, then black beside red: a 2 x 2 picture.
    const WBitmap bitmap =
        WBitmap::FromPixels(2, 2, {0xFFFF0000u, 0x00000000u, 0xFF000000u, 0xFFFF0000u});
    WCanvas canvas;
    canvas.Resize(3, 3, WScale{2});
    // Logical 1,1 is device 2,2, and each picture pixel fills a square of four. The clear pixel
    // leaves the face colour standing at the top right.
    canvas.Blit(bitmap, 1, 1);
    EXPECT_EQ(Picture(canvas),
              "......\n"
              "......\n"
              "..rr..\n"
              "..rr..\n"
              "..kkrr\n"
              "..kkrr\n");
    // Clipped at its right edge, in device pixels too.
    WCanvas clipped;
    clipped.Resize(2, 2, WScale{2});
    // Only the picture's left column fits, because logical column 2 lies past the canvas.
    clipped.Blit(bitmap, 1, 0);
    EXPECT_EQ(Picture(clipped),
              "..rr\n"
              "..rr\n"
              "..kk\n"
              "..kk\n");
}

TEST(ScaleTest, PicturesAtScaleOneKeepTheirTransparency) {
    // Half-clear counts as clear, and a drawn pixel is made opaque.
    const WBitmap bitmap =
        WBitmap::FromPixels(2, 2, {0xFFFF0000u, 0x7F000000u, 0x80000000u, 0xFFFF0000u});
    WCanvas canvas;
    canvas.Resize(4, 3, WScale{1});
    canvas.Blit(bitmap, 1, 1);
    EXPECT_EQ(Picture(canvas),
              "....\n"
              ".r..\n"
              ".kr.\n");
    EXPECT_EQ(canvas.PixelAt(1, 2), 0xFF000000u);
}

TEST(ScaleTest, AMaskIsDeviceSizedAndPlacedAtTheLogicalPoint) {
    WTextMask mask;
    mask.width = 3;
    mask.height = 2;
    // One value per device pixel, row by row, width * height in all. The mask is not enlarged:
    // placed at logical 1,0 it starts at device 2,0, so the first row inks columns 2 and 4 and the
    // second only column 3.
    mask.coverage = {255, 0, 255, 0, 255, 0};
    WCanvas canvas;
    canvas.Resize(3, 2, WScale{2});
    canvas.DrawMask(mask, 1, 0, 0xFF0000);
    EXPECT_EQ(Picture(canvas),
              "..r.r.\n"
              "...r..\n"
              "......\n"
              "......\n");
}

TEST(ScaleTest, ACursorIsEnlargedWithItsOutline) {
    // Six different values, so that a pixel put in the wrong place is noticed. At factor 2 each
    // value is doubled along its row and each row is then repeated, giving 24.
    const std::vector<std::uint32_t> cursor = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(WEnlargeArgb(cursor, 3, 2, 2),
              (std::vector<std::uint32_t>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3,  //
                                          4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ(WEnlargeArgb(cursor, 3, 2, 1), cursor);
}

// The device pixels right of the last ink of a text drawn at 2, 2 at scale 2, and
// whether some square of four of its pixels is not all one colour.
struct DeviceText {
    // One past the rightmost column with ink, or 0 if nothing was drawn.
    int inkRight = 0;
    // Counts squares of four whose top left pixel is inked, not single pixels.
    int inked = 0;
    int brokenSquares = 0;
};

DeviceText DrawAtTwo(const WFontSpec& font, const WString& text, WSize& size) {
    size = WTextPainter::Measure(font, text, false);
    WCanvas canvas;
    // The spare width keeps ink that runs past the measured size on the canvas, where the caller
    // can detect it, instead of clipping it away.
    canvas.Resize(size.w + 20, size.h + 4, WScale{2});
    WTextPainter::Draw(canvas, font, text, 2, 2, WSysColor::Text, false, true);
    DeviceText seen;
    for (int y = 0; y < canvas.DeviceHeight(); ++y) {
        for (int x = 0; x < canvas.DeviceWidth(); ++x) {
            const std::uint32_t p = canvas.DevicePixelAt(x, y);
            if (p != kFace)
                seen.inkRight = std::max(seen.inkRight, x + 1);
            // Squares start at even coordinates, so each is looked at once. The canvas has even
            // device sizes, which keeps x + 1 and y + 1 inside.
            if (x % 2 == 0 && y % 2 == 0) {
                seen.inked += p != kFace;
                seen.brokenSquares += p != canvas.DevicePixelAt(x + 1, y) ||
                                      p != canvas.DevicePixelAt(x, y + 1) ||
                                      p != canvas.DevicePixelAt(x + 1, y + 1);
            }
        }
    }
    return seen;
}

// Text at scale 2 comes from the font at twice the size: a line drawn so has corners
// and diagonals that an enlarged one, all squares of four, cannot have. And it keeps,
// to a device pixel or two, the width the layout gave its control at the program's
// size, so no letter is cut off at the control's edge.
TEST(ScaleTest, TextAtTwoIsRenderedAtTwiceTheSizeAndFitsItsMeasure) {
    HeadlessSystem system(1'700'000'000'000, WScale{2});
    ASSERT_EQ(system.Display()->Scale(), WScale{2});
    RunInProgram(system, [] {
        // Some literals are split right after an escape like \xdf, because C++ would take a
        // following e as one more hex digit.
        const std::vector<std::pair<const char*, const char*>> cases = {
            {"8.MS Sans Serif", "Glumm erscheint mit einer Wahrscheinlichkeit von..."},
            {"8.MS Sans Serif", "langsam"},
            {"8.MS Sans Serif",
             "Abschie\xdf"
             "en!"},
            {"8.MS Sans Serif",
             "Glumm Optimuffke will es wissen (nur f\xfc"
             "r Profis)"},
            {"8.MS Sans Serif", "Die 24 Stunden von Le Muffke"},
            {"8.MS Sans Serif.Bold", "Special FX:"},
            {"14.MS Sans Serif", "0 Punkte"},
            {"10.MS Sans Serif.Bold", "+3 Sekunden"},
            {"12.MS Sans Serif.Bold",
             "linke Taste: schie\xdf"
             "en  |  rechte Taste: Waffe wechseln  |  Escape: beenden"},
        };
        for (const auto& [font, text] : cases) {
            WSize size;
            const DeviceText seen = DrawAtTwo(WParseFontDescription(font), WString(text), size);
            EXPECT_GT(seen.inked, 10) << text;
            EXPECT_GT(seen.brokenSquares, 10) << text;
            // The text starts at logical 2, so its measured end is device column 2 * (2 + size.w).
            // With a measured width of 30 that is 64, and the ink may end between 58 and 66.
            EXPECT_LE(seen.inkRight, 2 * (2 + size.w) + 2) << text;
            EXPECT_GE(seen.inkRight, 2 * (2 + size.w) - 6) << text;
        }
    });
}

}  // namespace
