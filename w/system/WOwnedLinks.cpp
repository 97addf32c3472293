#include "w/system/WOwnedLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {
// As many as the kernel follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

bool OwnedByUsOrRoot(const struct stat& info) {
    return info.st_uid == geteuid() || info.st_uid == 0;
}

// The link's text, taken relative to the folder of the link when it is relative.
bool ReadLink(const std::string& link, std::string& target) {
    std::string text(4096, '\0');
    const ssize_t length = readlink(link.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) {
        return false;
    }
    text.resize(static_cast<std::size_t>(length));
    const std::size_t slash = link.rfind('/');
    target =
        text.front() == '/' || slash == std::string::npos ? text : link.substr(0, slash + 1) + text;
    return true;
}
}  // namespace

WOwnedLinkTarget FollowOwnedLinks(const WString& path) {
    std::string current(path.View());
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat info {};
        // Nothing there, or a folder on the way that may not be searched: the caller's
        // own open tells the two apart.
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {true, WString(current)};
        }
        if (!OwnedByUsOrRoot(info) || !ReadLink(current, current)) {
            return {};
        }
    }
    return {};
}
