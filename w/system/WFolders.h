#pragma once

#include <sys/types.h>

#include "w/core/WString.h"

// True when the process may create and replace files in folder.
bool IsWritableFolder(const WString& folder);

// Makes folder and every missing folder above it with mode, as "mkdir -p" does; folders
// that exist keep their mode. True when folder is a folder afterwards.
bool MakeFolders(const WString& folder, mode_t mode);
