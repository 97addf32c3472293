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
// one wins whole. A file at path that this user may not open for writing is left as it
// is (root may write any). Root replacing another user's file keeps its owner and group.
//
// A failure before the rename leaves the old file untouched and the temporary file gone;
// only a failure to sync the directory comes after it, when the new file is in place
// (and a crash before the next sync of the folder may still bring back the old one).
enum class WAtomicWrite { Replaced, ReplacedUnsynced, Failed };

WAtomicWrite WriteFileAtomically(const WString& path, std::string_view bytes);
WAtomicWrite WriteFileAtomically(const WString& path, std::string_view bytes, WFileOps& ops);

// A writer killed between making its temporary file and the rename leaves that file
// behind. Removes every such file of path ("<name>.tmp-" and eight letters or digits)
// and gives how many went. Only safe while no writer of path is running: call it under
// the lock that writers of path share.
int RemoveLeftTemporaries(const WString& path);

// Whether name is one that a writer of the file fileName uses for its temporary file.
bool IsLeftTemporaryName(std::string_view name, std::string_view fileName);
