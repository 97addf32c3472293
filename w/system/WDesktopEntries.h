#pragma once

#include <string>
#include <string_view>

#include "w/core/WUserEnvironment.h"

// The desktop's own answers, by the freedesktop rules (mimeapps.list in all its places,
// the desktop entries on XDG_DATA_DIRS), through GIO.

// The desktop entry id of the default program for files ending in `extension` (".html"),
// by the content type the desktop gives that ending. False when there is none.
bool WDefaultEntryForExtension(std::string_view extension, std::string& entry);

// The Exec line of desktop entry `entry`, field codes and all. False when there is no
// such entry or it has no Exec line.
bool WEntryCommandLine(std::string_view entry, std::string& commandLine);

// Opens `address` (a host and path without a scheme) as the desktop opens a web
// address: with the default program for https, else for http, else for text/html, the
// next one where one fails to start. It is started as the desktop starts it (its Exec
// line with its field codes and its env, Flatpak or Snap launcher), with the address as
// its one argument for %u or %U: after "https://" or "http://" for the handler of that
// scheme, as it is for the one for web pages and where it names a scheme itself. No
// shell reads it; the program is not left as a zombie and not waited for. False when
// none could be started. The program gets the environment with `user`'s changes undone.
bool WOpenWebAddress(std::string_view address, const WUserEnvironment& user);
