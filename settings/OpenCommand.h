#pragma once

#include "w/core/WString.h"

// The program that a registered open command names, by the classic desktop's rule: a
// leading quote goes; a command that does not end in ".exe" exactly is cut after its
// first ".exe" in any case. A command that names no ".exe" at all (every Linux Exec
// line) gives the empty text: its address goes to the desktop's own opening instead.
WString ProgramOfOpenCommand(const WString& commandLine);
