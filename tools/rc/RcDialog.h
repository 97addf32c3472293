#pragma once

#include <cstdint>
#include <vector>

#include "tools/rc/RcResource.h"

class RcParser;

// Compiles a DIALOGEX statement, from the tokens after the keyword to its END, into
// Win32's extended dialog template (DLGTEMPLATEEX followed by DLGITEMTEMPLATEEX items).
// The number, class and style of each item go to `items`, in template order.
std::vector<std::uint8_t> CompileDialog(RcParser& parser, std::vector<RcItemKind>& items);
