#pragma once

#include <string_view>

#include "w/core/WString.h"
#include "w/system/WFileOps.h"

// Replaces the file at path by bytes so that a crash, a full disk or any failing call
// leaves either the complete old file or the complete new one, never a torn or empty
// one. The bytes go to "<path>.tmp" in the same directory first (truncated, so that one
// left behind by a crash does no harm), with the old file's permission bits or 0644,
// and are synced before they are renamed over the file; then the directory is synced.
//
// Returns false when any step fails. Before the rename that means the old file is
// untouched and the temporary file is gone; only a failure to sync the directory comes
// after it, when the new file is already in place.
bool WriteFileAtomically(const WString& path, std::string_view bytes);
bool WriteFileAtomically(const WString& path, std::string_view bytes, WFileOps& ops);
