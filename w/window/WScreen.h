#pragma once

#include "w/window/WSize.h"

// The primary screen's size in pixels, as the system metrics give it; 0 x 0 where the
// program runs without a screen.
WSize WGetScreenSize();
