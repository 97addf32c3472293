#pragma once

#include "w/core/WString.h"

// Where a path leads when only links that can be trusted are followed: symbolic links
// owned by the user the process runs as, or by root. Another user's link is how a
// stranger in a shared folder would make us read or replace a file of ours that they
// cannot see (the kernel's protected_symlinks rule, applied in every folder).
struct WOwnedLinkTarget {
    bool trusted = false;  // false: a stranger's link, a loop, or an unreadable link
    WString path;          // the file itself, never a link (when trusted); may be missing
};

// Follows the links at the last part of path, one at a time, each checked for its
// owner. The folders on the way are taken as the system gives them.
WOwnedLinkTarget FollowOwnedLinks(const WString& path);
