#pragma once

#include <map>

#include <SDL_ttf.h>

#include "w/platform/sdl/WSdlBaseUnitsTable.h"
#include "w/window/WFontEngine.h"

// The embedded dialog face through SDL_ttf, one opened font per size and weight. Base
// units come from the table given, where it has the font.
class WSdlFonts final : public WFontEngine {
  public:
    explicit WSdlFonts(const WSdlBaseUnitsTable& known = {});
    ~WSdlFonts() override;
    WSdlFonts(const WSdlFonts&) = delete;
    WSdlFonts& operator=(const WSdlFonts&) = delete;

    bool IsReady() const { return ready_; }
    WFontMetrics Metrics(const WFontSpec& font) override;
    int TextWidth(const WFontSpec& font, const WString& text) override;
    const WTextMask& Render(const WFontSpec& font, const WString& text) override;
    std::optional<WBaseUnits> KnownBaseUnits(const WFontSpec& font) override;

  private:
    TTF_Font* Open(const WFontSpec& font);

    WSdlBaseUnitsTable known_;
    bool ready_ = false;
    std::map<WFontSpec, TTF_Font*> fonts_;
    WTextMask mask_;
};
