#pragma once

#include <optional>

#include <SDL_ttf.h>

// SDL_ttf is loaded when text is first measured or drawn, not at the start: it brings
// FreeType, HarfBuzz, graphite2, libpng and brotli along, whose loading costs the start
// about a millisecond, and the splash draws no text (the base units of its layout come
// from the build's table). Its functions come through this table, typed as SDL_ttf's
// header declares them. A direct call would link SDL_ttf again: the build fails for it
// (the library is not on the link line), so none slips through.
struct WSdlTtf {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontRW) OpenFontRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_SetFontKerning) SetFontKerning;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_FontDescent) FontDescent;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_RenderUTF8_Solid) RenderUTF8_Solid;
};

// The functions of the library `soname`, loaded now and kept loaded; none when it cannot
// be loaded or lacks one of them.
std::optional<WSdlTtf> WSdlLoadTtf(const char* soname);

// SDL_ttf itself, loaded on the first call; null, for good, when it cannot be, which
// standard error is told once.
const WSdlTtf* WSdlTtfLoaded();
