#pragma once

#include <string>

// The X resources of the desktop (the root window's RESOURCE_MANAGER, which xrdb sets),
// read through a connection of their own to the display `name`; empty where there are
// none or the display does not open.
std::string WReadX11Resources(const char* name);
