#pragma once

#include "w/core/WString.h"

// The desktop's clipboard, text only, in the program's Windows-1252: what it cannot hold
// comes out as '?'. Without a screen both do nothing.
void WSetClipboardText(const WString& text);
WString WGetClipboardText();
