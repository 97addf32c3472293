/*
 * Measures and draws text with fonts that are opened on first use and stay open until the
 * destructor closes them.
 */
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

  private:
    TTF_Font* Open(const WFontSpec& font);

    bool ready_ = false;
    // A failed open is kept as null too, so it is not tried again.
    std::map<WFontSpec, TTF_Font*> fonts_;
    // Render returns a reference to this: the next Render overwrites it.
    WTextMask mask_;
};
