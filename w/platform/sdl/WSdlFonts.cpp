#include "w/platform/sdl/WSdlFonts.h"

#include "w/media/WTrueTypeMetrics.h"

#include <algorithm>
#include <cstddef>

extern const unsigned char w_font_regular[];
extern const std::size_t w_font_regular_size;
extern const unsigned char w_font_bold[];
extern const std::size_t w_font_bold_size;

WSdlFonts::WSdlFonts(const WSdlBaseUnitsTable& known, const WSdlTtf* (*load)())
    : known_(known), load_(load) {}

WSdlFonts::~WSdlFonts() {
    if (!ttf_)
        return;
    for (auto& [spec, font] : fonts_)
        if (font)
            ttf_->CloseFont(font);
    ttf_->Quit();
}

bool WSdlFonts::Ready() {
    if (!started_) {
        started_ = true;
        // Counted: each screen's fonts hold the library open until their own TTF_Quit.
        const WSdlTtf* ttf = load_();
        if (ttf && ttf->Init() == 0)
            ttf_ = ttf;
    }
    return ttf_ != nullptr;
}

TTF_Font* WSdlFonts::Open(const WFontSpec& spec) {
    if (!Ready())
        return nullptr;
    if (auto it = fonts_.find(spec); it != fonts_.end())
        return it->second;
    const unsigned char* data = spec.bold ? w_font_bold : w_font_regular;
    const std::size_t size = spec.bold ? w_font_bold_size : w_font_regular_size;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    TTF_Font* font = rw ? ttf_->OpenFontRW(rw, 1, std::max(spec.pixelEm, 1)) : nullptr;
    if (font) {
        // Drawn unsmoothed, as the classic desktop drew. Light hinting fits the stems
        // to the pixel rows only: the letters keep even spacing and bold keeps stems
        // two pixels wide, where mono hinting squeezed both onto the grid.
        ttf_->SetFontHinting(font, TTF_HINTING_LIGHT);
        ttf_->SetFontKerning(font, 0);
    }
    fonts_[spec] = font;
    return font;
}

// The heights Windows gives the face, so that dialog units and the size of a text match
// the desktop the forms were laid out on.
WFontMetrics WSdlFonts::Metrics(const WFontSpec& spec) {
    WFontMetrics metrics;
    WTrueTypeMetrics face;
    const unsigned char* data = spec.bold ? w_font_bold : w_font_regular;
    const std::size_t size = spec.bold ? w_font_bold_size : w_font_regular_size;
    if (WReadTrueTypeMetrics(data, size, face)) {
        metrics.ascent = WScaledUp(face.winAscent, spec.pixelEm, face.unitsPerEm);
        metrics.descent = WScaledUp(face.winDescent, spec.pixelEm, face.unitsPerEm);
    } else if (TTF_Font* font = Open(spec)) {
        metrics.ascent = ttf_->FontAscent(font);
        metrics.descent = -ttf_->FontDescent(font);
    }
    metrics.height = metrics.ascent + metrics.descent;
    return metrics;
}

int WSdlFonts::TextWidth(const WFontSpec& spec, const WString& text) {
    TTF_Font* font = Open(spec);
    if (!font || text.IsEmpty())
        return 0;
    int w = 0;
    int h = 0;
    if (ttf_->SizeUTF8(font, text.ToUtf8().c_str(), &w, &h) != 0)
        return 0;
    return w;
}

std::optional<WBaseUnits> WSdlFonts::KnownBaseUnits(const WFontSpec& spec) {
    return known_.Find(spec);
}

const WTextMask& WSdlFonts::Render(const WFontSpec& spec, const WString& text) {
    mask_ = {};
    TTF_Font* font = Open(spec);
    if (!font || text.IsEmpty())
        return mask_;
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = ttf_->RenderUTF8_Solid(font, text.ToUtf8().c_str(), white);
    if (!surface)
        return mask_;
    mask_.width = surface->w;
    mask_.height = surface->h;
    mask_.coverage.resize(static_cast<std::size_t>(surface->w) *
                          static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const std::uint8_t index = pixels[y * surface->pitch + x];
            mask_.coverage[static_cast<std::size_t>(y * surface->w + x)] = index ? 255 : 0;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask_;
}
