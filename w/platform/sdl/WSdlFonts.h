#pragma once

#include <map>

#include <SDL_ttf.h>

#include "w/platform/sdl/WSdlBaseUnitsTable.h"
#include "w/platform/sdl/WSdlTtf.h"
#include "w/window/WFontEngine.h"

// The embedded dialog face through SDL_ttf, one opened font per size and weight. Base
// units come from the table given, where it has the font. SDL_ttf is loaded and started
// when a text is first measured or drawn; without it texts measure 0 and draw nothing.
class WSdlFonts final : public WFontEngine {
  public:
    explicit WSdlFonts(const WSdlBaseUnitsTable& known = {},
                       const WSdlTtf* (*load)() = WSdlTtfLoaded);
    ~WSdlFonts() override;
    WSdlFonts(const WSdlFonts&) = delete;
    WSdlFonts& operator=(const WSdlFonts&) = delete;

    // Starts SDL_ttf if it has not been started: whether texts can be measured and drawn.
    bool Ready();
    WFontMetrics Metrics(const WFontSpec& font) override;
    int TextWidth(const WFontSpec& font, const WString& text) override;
    const WTextMask& Render(const WFontSpec& font, const WString& text) override;
    std::optional<WBaseUnits> KnownBaseUnits(const WFontSpec& font) override;

  private:
    TTF_Font* Open(const WFontSpec& font);

    WSdlBaseUnitsTable known_;
    const WSdlTtf* (*load_)();
    // Null until started, and when SDL_ttf cannot be loaded or started.
    const WSdlTtf* ttf_ = nullptr;
    bool started_ = false;
    std::map<WFontSpec, TTF_Font*> fonts_;
    WTextMask mask_;
};
