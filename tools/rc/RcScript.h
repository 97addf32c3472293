#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/RcResource.h"

struct RcOptions {
    // Leaves out, with a warning, the resources whose file is missing, so that the
    // program builds before its artwork exists. Off, a missing file is an error.
    bool allowMissingFiles = false;
};

struct RcOutput {
    std::vector<RcResource> resources;
    std::vector<std::filesystem::path> dependencies;  // every file the script names
    std::vector<std::string> warnings;                // "file:line: message"
};

// Compiles a resource script. `scriptPath` names it in messages; the files it names are
// relative to its directory. On a fault returns false with "file:line: message" in `error`.
bool CompileScript(std::string_view text, const std::filesystem::path& scriptPath,
                   const RcOptions& options, RcOutput& output, std::string& error);

// Reads the script from `scriptPath` and compiles it.
bool CompileScriptFile(const std::filesystem::path& scriptPath, const RcOptions& options,
                       RcOutput& output, std::string& error);
