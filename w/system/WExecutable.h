#pragma once

#include "w/core/WString.h"

// The full path of the running executable as the system reports it, empty when the
// system does not tell.
WString GetExecutablePath();
