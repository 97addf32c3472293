#pragma once

#include <optional>
#include <span>

#include "w/app/WMachine.h"

// The program's entry function. The process start calls it with the real system as the
// instance handle; a test calls it with a headless one.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand);

// The process start asks the program first, before it opens a display: an argument that
// needs no window (--help, --version) is answered here, and the process ends with the
// code returned. No answer goes on to WinMain, which is never given the arguments.
std::optional<int> WinAnswerArguments(std::span<const char* const> arguments);
