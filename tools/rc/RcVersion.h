#pragma once

#include <cstdint>
#include <vector>

class RcParser;

// Compiles a VERSIONINFO statement, from the tokens after the keyword to its END, into
// Win32's VS_VERSIONINFO: the fixed file info, then the StringFileInfo and VarFileInfo
// blocks as nested length-prefixed nodes.
std::vector<std::uint8_t> CompileVersion(RcParser& parser);
