#pragma once

#include <cstdint>
#include <vector>

class RcParser;

// Compiles a DIALOGEX statement, from the tokens after the keyword to its END, into
// Win32's extended dialog template (DLGTEMPLATEEX followed by DLGITEMTEMPLATEEX items).
// The numbers of its items go to `itemIds`, in template order.
std::vector<std::uint8_t> CompileDialog(RcParser& parser, std::vector<std::uint32_t>& itemIds);
