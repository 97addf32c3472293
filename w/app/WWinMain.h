#pragma once

#include "w/app/WSystem.h"

// The program's entry function. The process start calls it with the real system as the
// instance handle; a test calls it with a headless one.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand);
