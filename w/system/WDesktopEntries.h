#pragma once

#include <string>
#include <string_view>

// The desktop's own answers, by the freedesktop rules (mimeapps.list in all its places,
// the desktop entries on XDG_DATA_DIRS), through GIO.

// The desktop entry id of the default program for files ending in `extension` (".html"),
// by the content type the desktop gives that ending. False when there is none.
bool WDefaultEntryForExtension(std::string_view extension, std::string& entry);

// The Exec line of desktop entry `entry`, field codes and all. False when there is no
// such entry or it has no Exec line.
bool WEntryCommandLine(std::string_view entry, std::string& commandLine);
