#pragma once

#include <cstddef>
#include <string>

#include "w/core/WString.h"
#include "w/system/WFileOps.h"

// What reading a small file found. Missing means that nothing at all is at the path;
// Unreadable covers everything else that did not give the bytes: no permission, an I/O
// error, something that is not a regular file, a file larger than the limit.
enum class WReadOutcome { Read, Missing, Unreadable };

struct WFileContents {
    WReadOutcome outcome = WReadOutcome::Unreadable;
    std::string bytes;  // the whole file when outcome is Read, else empty
};

enum class WLinks { Follow, Refuse };

// Reads the whole regular file at path if it holds at most maxBytes. It never blocks: a
// FIFO or a device at the path is opened without waiting and then refused. A symbolic
// link is followed, and what it leads to must pass the same checks; with Refuse, a link
// at path is Unreadable (for a caller that has followed the links it trusts itself).
WFileContents ReadSmallFile(const WString& path, std::size_t maxBytes,
                            WLinks links = WLinks::Follow);
WFileContents ReadSmallFile(const WString& path, std::size_t maxBytes, WFileOps& ops,
                            WLinks links = WLinks::Follow);
