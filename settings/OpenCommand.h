#pragma once

#include "w/core/WString.h"

// The program that a registered open command names: a leading quote goes; a command
// that does not end in ".exe" exactly is cut after its first ".exe" in any case; one
// without ".exe" at all (every Linux Exec line) gives its first word, so that options
// and field codes such as %u are dropped.
WString ProgramOfOpenCommand(const WString& commandLine);
