#pragma once

#include <map>

#include <SDL_ttf.h>

#include "w/window/WFontEngine.h"

// The embedded dialog face through SDL_ttf, one opened font per size and weight.
class WSdlFonts final : public WFontEngine {
  public:
    WSdlFonts();
    ~WSdlFonts() override;
    WSdlFonts(const WSdlFonts&) = delete;
    WSdlFonts& operator=(const WSdlFonts&) = delete;

    bool IsReady() const { return ready_; }
    WFontMetrics Metrics(const WFontSpec& font) override;
    int TextWidth(const WFontSpec& font, const WString& text) override;
    const WTextMask& Render(const WFontSpec& font, const WString& text) override;
    const WTextMask& RenderScaled(const WFontSpec& font, const WString& text, int scale) override;

  private:
    TTF_Font* Open(const WFontSpec& font);
    // Sets the coverage of the mask where the surface has ink, the surface's left edge
    // at x.
    void Stamp(SDL_Surface* surface, int x);

    bool ready_ = false;
    std::map<WFontSpec, TTF_Font*> fonts_;
    WTextMask mask_;
};
