#pragma once

#include <functional>
#include <string>

#include "w/core/WString.h"
#include "w/system/WFileOps.h"
#include "w/system/WFileStart.h"

// A file that several programs, of one user or of several, read and replace in turns.
struct WSharedFile {
    WString path;
    WFileFormat format;
    // Writers of an older protocol locked a file of the shared file's name with this
    // ending ("kobalwig.hsc.lock" for ".lock") instead of the folder. While a regular
    // file is there, it is locked as well, so that they and we still take turns; it is
    // never made, and one that cannot be opened (a directory, a FIFO, a link, another
    // user's private file) is passed over. Empty: no such writers.
    std::string olderLockEnding;
};

enum class WSharedFileUpdate {
    Written,     // the new bytes are in place
    Unchanged,   // the file held them already; nothing was written
    Busy,        // another writer kept the lock for the whole wait: try again later
    NoLock,      // the folder cannot be locked (it may not be read, say)
    Untrusted,   // another user's link, or a loop: left alone
    Unreadable,  // something that gives no contents is there: left alone
    NotWritten,  // the write failed; the old file is as it was
};

// The new contents, made from what the file holds now (Read, or Missing with no bytes).
using WSharedFileTransform = std::function<std::string(const WFileContents& current)>;

// One turn at the shared file: follows the links at path that can be trusted (the
// user's own and root's), locks the folder of the file they lead to (and an older
// writer's lock file), waiting at most about lockWaitMs for a writer that holds either,
// removes the temporary files that a killed writer left, reads the file once, and
// replaces it with what transform makes of it, whole or not at all, unless the file
// holds exactly that already.
//
// Whoever may read the folder may also hold its lock, as with any lock that several
// users share; a holder that never lets go makes every turn Busy, and the caller says
// so rather than writing without a turn, which could undo that holder's own write.
//
// A file that exists but is not a regular file that may be read is never replaced:
// it holds something of value, or something that is not ours.
WSharedFileUpdate UpdateSharedFile(const WSharedFile& file, int lockWaitMs,
                                   const WSharedFileTransform& transform);
WSharedFileUpdate UpdateSharedFile(const WSharedFile& file, int lockWaitMs,
                                   const WSharedFileTransform& transform, WFileOps& ops);
