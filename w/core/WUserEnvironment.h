#pragma once

#include <string>
#include <vector>

// The user's environment as it was, where the process changed its own: "NAME=VALUE" for
// the variables it changed, and the names alone for those it set that the user did not
// have. The programs the process starts get these back.
struct WUserEnvironment {
    std::vector<std::string> restored;
    std::vector<std::string> unset;
};
