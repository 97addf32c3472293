#include <gtest/gtest.h>

#include <optional>

#include "w/core/WString.h"
#include "w/platform/sdl/WSdlBaseUnitsTable.h"
#include "w/platform/sdl/WSdlFonts.h"
#include "w/platform/sdl/WSdlTtf.h"
#include "w/window/WDialogUnits.h"

namespace {

// All of SDL_ttf's functions or none: a missing library, or one without them, gives none.
TEST(SdlFontsTest, SdlTtfLoadsWithEveryFunctionOrNotAtAll) {
    EXPECT_FALSE(WSdlLoadTtf("libkobalwig-no-such-library.so.0").has_value());
    EXPECT_FALSE(WSdlLoadTtf("libSDL2-2.0.so.0").has_value());
    const std::optional<WSdlTtf> ttf = WSdlLoadTtf("libSDL2_ttf-2.0.so.0");
    ASSERT_TRUE(ttf.has_value());
    EXPECT_TRUE(ttf->Init && ttf->Quit && ttf->OpenFontRW && ttf->CloseFont &&
                ttf->SetFontHinting && ttf->SetFontKerning && ttf->FontAscent && ttf->FontDescent &&
                ttf->SizeUTF8 && ttf->RenderUTF8_Solid);
    EXPECT_NE(WSdlTtfLoaded(), nullptr);
}

int loads = 0;
const WSdlTtf* CountedLoad() {
    ++loads;
    return WSdlTtfLoaded();
}
const WSdlTtf* NoLibrary() {
    return nullptr;
}

// Heights and the table's base units need no SDL_ttf; the first text loads it, once.
TEST(SdlFontsTest, SdlTtfIsLoadedByTheFirstTextOnly) {
    loads = 0;
    WSdlFonts fonts(WSdlEmbeddedBaseUnits(), CountedLoad);
    const WFontSpec dialog{10, false};
    EXPECT_EQ(fonts.Metrics(dialog).height, 13);
    EXPECT_EQ(WMeasureBaseUnits(fonts, dialog), (WBaseUnits{6, 13}));
    EXPECT_EQ(loads, 0);
    EXPECT_GT(fonts.TextWidth(dialog, WString("Kobalwig")), 0);
    EXPECT_EQ(loads, 1);
    EXPECT_GT(fonts.Render(WFontSpec{12, true}, WString("Kobalwig")).width, 0);
    EXPECT_EQ(loads, 1);
}

// Without SDL_ttf texts measure 0 and draw nothing; heights and known units stay.
TEST(SdlFontsTest, WithoutSdlTtfTextsAreEmpty) {
    WSdlFonts fonts(WSdlEmbeddedBaseUnits(), NoLibrary);
    const WFontSpec dialog{10, false};
    EXPECT_FALSE(fonts.Ready());
    EXPECT_EQ(fonts.TextWidth(dialog, WString("Kobalwig")), 0);
    const WTextMask& mask = fonts.Render(dialog, WString("Kobalwig"));
    EXPECT_EQ(mask.width, 0);
    EXPECT_TRUE(mask.coverage.empty());
    EXPECT_EQ(fonts.Metrics(dialog).height, 13);
    EXPECT_EQ(WMeasureBaseUnits(fonts, dialog), (WBaseUnits{6, 13}));
}

}  // namespace
