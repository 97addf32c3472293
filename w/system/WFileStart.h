#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "w/core/WString.h"
#include "w/system/WFileOps.h"

// What reading a file found. Missing means that nothing at all is at the path;
// Unreadable covers everything else that did not give the bytes: no permission, an I/O
// error, something that is not a regular file.
enum class WReadOutcome { Read, Missing, Unreadable };

struct WFileContents {
    WReadOutcome outcome = WReadOutcome::Unreadable;
    std::string bytes;  // what the format takes of the file when outcome is Read, else empty
    bool more = false;  // the file goes on past the bytes: they are only its start
};

// How much of a file its format takes. A format whose contents end in the file (a count
// of terminated strings, say) says so with end, and whatever follows is never read, be
// it a few bytes or gigabytes; maxBytes bounds what a read may take in any case.
struct WFileFormat {
    std::size_t maxBytes = 0;
    // The length of the complete contents at the start of bytes, or npos while they go
    // on past them. Null: the contents run to the end of the file.
    std::function<std::size_t(std::string_view bytes)> end;
};

enum class WLinks { Follow, Refuse };

// Reads the start of the regular file at path that format takes: up to the end of its
// contents, at most maxBytes. It never blocks: a FIFO or a device at the path is opened
// without waiting and then refused. A symbolic link is followed, and what it leads to
// must pass the same checks; with Refuse, a link at path is Unreadable (for a caller
// that has followed the links it trusts itself).
WFileContents ReadFileStart(const WString& path, const WFileFormat& format,
                            WLinks links = WLinks::Follow);
WFileContents ReadFileStart(const WString& path, const WFileFormat& format, WFileOps& ops,
                            WLinks links = WLinks::Follow);
