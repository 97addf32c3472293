#include "w/system/WGio.h"

#include <dlfcn.h>

namespace {
// Loaded once and kept: GIO registers GObject types that cannot be unloaded.
void* Library() {
    static void* const library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return library;
}
}  // namespace

bool WGioLoaded() {
    return Library() != nullptr;
}

void (*WGioSymbol(const char* name))() {
    void* library = Library();
    if (!library)
        return nullptr;
    // dlsym searches the library and everything it depends on: GObject's functions too.
    return reinterpret_cast<void (*)()>(dlsym(library, name));
}
