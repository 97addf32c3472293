#pragma once

#include "w/core/WString.h"

// The program's name for the desktop: its executable's file name with the first letter
// capitalised, as X11 forms a program's class ("kobalwig" is "Kobalwig"). Empty when the
// system does not tell the executable's path.
WString WProgramName();

// The same for an executable's path.
WString WProgramNameOf(const WString& executablePath);
