/*
 * Opens a shared library at run time and fills a table of function pointers by symbol name. A
 * table is handed out only when complete, so its holder can call any entry without checking it.
 * The shared table lives in a function's static, and later calls return the same pointer.
 */
#include "w/platform/sdl/WSdlTtf.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>

namespace {

// Function is deduced from the table's field, so the cast gives the symbol its declared type.
template <class Function>
bool Find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

std::optional<WSdlTtf> WSdlLoadTtf(const char* soname) {
    // Never closed: FreeType's modules stay registered in the fonts the screens hold.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    WSdlTtf ttf{};
    const bool found = Find(library, "TTF_Init", ttf.Init) && Find(library, "TTF_Quit", ttf.Quit) &&
                       Find(library, "TTF_OpenFontRW", ttf.OpenFontRW) &&
                       Find(library, "TTF_CloseFont", ttf.CloseFont) &&
                       Find(library, "TTF_SetFontHinting", ttf.SetFontHinting) &&
                       Find(library, "TTF_SetFontKerning", ttf.SetFontKerning) &&
                       Find(library, "TTF_FontAscent", ttf.FontAscent) &&
                       Find(library, "TTF_FontDescent", ttf.FontDescent) &&
                       Find(library, "TTF_SizeUTF8", ttf.SizeUTF8) &&
                       Find(library, "TTF_RenderUTF8_Solid", ttf.RenderUTF8_Solid);
    if (!found)
        return std::nullopt;
    return ttf;
}

const WSdlTtf* WSdlTtfLoaded() {
    // The initializer runs once even if several threads arrive together; a failed load stays as an
    // empty optional and is not tried again.
    static const std::optional<WSdlTtf> ttf = [] {
        constexpr const char* kSoname = "libSDL2_ttf-2.0.so.0";
        std::optional<WSdlTtf> loaded = WSdlLoadTtf(kSoname);
        if (!loaded)
            std::fprintf(stderr, "%s: %s cannot be loaded, so no text is drawn\n",
                         program_invocation_short_name, kSoname);
        return loaded;
    }();
    return ttf ? &*ttf : nullptr;
}
