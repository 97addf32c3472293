#pragma once

#include <cstdint>
#include <vector>

class RcParser;

// Compiles a DIALOGEX statement, from the tokens after the keyword to its END, into
// Win32's extended dialog template (DLGTEMPLATEEX followed by DLGITEMTEMPLATEEX items).
std::vector<std::uint8_t> CompileDialog(RcParser& parser);
