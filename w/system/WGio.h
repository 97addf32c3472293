#pragma once

// GIO is loaded when it is first used, not at the start: it brings GObject, libmount,
// libblkid and SELinux along, whose loading and set-up cost the start about 3 ms, and
// the program needs none of it until the player opens a link. GLib itself is linked as
// usual.
//
// A call into GIO or GObject goes through W_GIO(function)(arguments...), after
// WGioLoaded() has said yes. A direct call would link GIO again: the build fails for it
// (the library is not on the link line), so none slips through.

// Loads GIO on the first call; false, for good, when it cannot be loaded.
bool WGioLoaded();
// The address of one of GIO's (or GObject's) functions; null when WGioLoaded() is false
// or GIO has no such function.
void (*WGioSymbol(const char* name))();

template <class Function>
Function* WGioFunction(const char* name) {
    return reinterpret_cast<Function*>(WGioSymbol(name));
}

#define W_GIO(function) (WGioFunction<decltype(function)>(#function))
