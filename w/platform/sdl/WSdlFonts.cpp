#include "w/platform/sdl/WSdlFonts.h"

#include "w/media/WTrueTypeMetrics.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {
// One Windows-1252 letter as UTF-8 is at most three bytes.
Uint32 CodePoint(const std::string& utf8) {
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    switch (utf8.size()) {
        case 1:
            return b[0];
        case 2:
            return ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
        case 3:
            return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
        default:
            return 0;
    }
}
}  // namespace

extern const unsigned char w_font_regular[];
extern const std::size_t w_font_regular_size;
extern const unsigned char w_font_bold[];
extern const std::size_t w_font_bold_size;

WSdlFonts::WSdlFonts() {
    // Counted: each screen's fonts hold the library open until their own TTF_Quit.
    ready_ = TTF_Init() == 0;
}

WSdlFonts::~WSdlFonts() {
    for (auto& [spec, font] : fonts_)
        TTF_CloseFont(font);
    if (ready_)
        TTF_Quit();
}

TTF_Font* WSdlFonts::Open(const WFontSpec& spec) {
    if (!ready_)
        return nullptr;
    if (auto it = fonts_.find(spec); it != fonts_.end())
        return it->second;
    const unsigned char* data = spec.bold ? w_font_bold : w_font_regular;
    const std::size_t size = spec.bold ? w_font_bold_size : w_font_regular_size;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, std::max(spec.pixelEm, 1)) : nullptr;
    if (font) {
        // Drawn unsmoothed, as the classic desktop drew. Light hinting fits the stems
        // to the pixel rows only: the letters keep even spacing and bold keeps stems
        // two pixels wide, where mono hinting squeezed both onto the grid.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontKerning(font, 0);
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
        metrics.ascent = TTF_FontAscent(font);
        metrics.descent = -TTF_FontDescent(font);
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
    if (TTF_SizeUTF8(font, text.ToUtf8().c_str(), &w, &h) != 0)
        return 0;
    return w;
}

const WTextMask& WSdlFonts::Render(const WFontSpec& spec, const WString& text) {
    mask_ = {};
    TTF_Font* font = Open(spec);
    if (!font || text.IsEmpty())
        return mask_;
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Solid(font, text.ToUtf8().c_str(), white);
    if (!surface)
        return mask_;
    mask_.width = surface->w;
    mask_.height = surface->h;
    mask_.coverage.resize(static_cast<std::size_t>(surface->w) *
                          static_cast<std::size_t>(surface->h));
    Stamp(surface, 0);
    SDL_FreeSurface(surface);
    return mask_;
}

void WSdlFonts::Stamp(SDL_Surface* surface, int left) {
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    const int rows = std::min(surface->h, mask_.height);
    for (int y = 0; y < rows; ++y) {
        for (int x = std::max(0, -left); x < surface->w && left + x < mask_.width; ++x) {
            if (pixels[y * surface->pitch + x])
                mask_.coverage[static_cast<std::size_t>(y * mask_.width + left + x)] = 255;
        }
    }
    SDL_UnlockSurface(surface);
}

const WTextMask& WSdlFonts::RenderScaled(const WFontSpec& spec, const WString& text, int scale) {
    if (scale <= 1)
        return Render(spec, text);
    mask_ = {};
    TTF_Font* own = Open(spec);
    TTF_Font* big = Open({spec.pixelEm * scale, spec.bold});
    if (!own || !big || text.IsEmpty())
        return mask_;
    // Room for the last letter reaching past its advance.
    mask_.width = scale * (TextWidth(spec, text) + spec.pixelEm);
    mask_.height = TTF_FontHeight(big);
    mask_.coverage.assign(
        static_cast<std::size_t>(mask_.width) * static_cast<std::size_t>(mask_.height), 0);
    const SDL_Color white = {255, 255, 255, 255};
    int pen = 0;
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        const std::string letter = text.Substring(i, 1).ToUtf8();
        const Uint32 code = CodePoint(letter);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, bigAdvance = 0, advance = 0;
        if (TTF_GlyphMetrics32(big, code, &minX, &maxX, &minY, &maxY, &bigAdvance) != 0 ||
            TTF_GlyphMetrics32(own, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
            continue;
        TTF_GlyphMetrics32(big, code, &minX, &maxX, &minY, &maxY, &bigAdvance);
        // Centred in the room its letter takes at the font's own size; a letter that
        // reaches left of its origin starts its surface there.
        const int left = scale * pen + (scale * advance - bigAdvance) / 2 + std::min(minX, 0);
        if (SDL_Surface* surface = TTF_RenderUTF8_Solid(big, letter.c_str(), white)) {
            Stamp(surface, left);
            SDL_FreeSurface(surface);
        }
        pen += advance;
    }
    return mask_;
}
