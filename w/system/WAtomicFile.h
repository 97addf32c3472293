#pragma once

#include <string_view>

#include "w/core/WString.h"
#include "w/system/WFileOps.h"

// Replaces the file at path by bytes so that a crash, a full disk or any failing call
// leaves either the complete old file or the complete new one, never a torn or empty
// one. The bytes go to a temporary file of a name of its own in the same directory
// first, made anew (never a file, hard link or symbolic link already there), with the
// old file's permission bits (without set-user-ID, set-group-ID and sticky) or 0644;
// it is synced before it is renamed over the file, and then the directory is synced.
// A symbolic link at path is replaced, never written through. Of two writers at once,
// one wins whole.
//
// Returns false when any step fails. Before the rename that means the old file is
// untouched and the temporary file is gone; only a failure to sync the directory comes
// after it, when the new file is already in place.
bool WriteFileAtomically(const WString& path, std::string_view bytes);
bool WriteFileAtomically(const WString& path, std::string_view bytes, WFileOps& ops);
