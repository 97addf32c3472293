#pragma once

#include "w/core/WString.h"

// The base folder of a user's own data files, as the XDG base directory rules name it:
// $XDG_DATA_HOME when it holds an absolute path, otherwise ".local/share" in the home
// folder ($HOME, or the user's entry in the password database when HOME is unset or
// empty). Empty when neither names a folder.
WString GetDataHome();

// The same rule over given values of XDG_DATA_HOME and HOME (null when unset); a null
// home means no home is known.
WString DataHomeFrom(const char* xdgDataHome, const char* home);
