#pragma once

#include <vector>

#include "w/core/WString.h"
#include "w/core/WUserEnvironment.h"

// Starts the program `arguments[0]` (looked up on PATH when it has no slash) with the
// arguments after it, as they are: no shell reads them. The new process inherits the
// current directory and the environment, with `user`'s changes undone. The call does not
// wait for it, and the process is not left behind as a zombie when it ends. False when it
// could not start.
bool WStartProcess(const std::vector<WString>& arguments, const WUserEnvironment& user);
