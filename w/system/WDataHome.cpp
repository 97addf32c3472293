#include "w/system/WDataHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The home folder of the password database, for a session that was started without
// HOME (a service, a cron job).
WString HomeOfUser() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return {};
    }
    return WString(found->pw_dir);
}
}  // namespace

WString DataHomeFrom(const char* xdgDataHome, const char* home) {
    // The rules ask for a relative path to be ignored: it would name a different folder
    // in every working directory.
    if (IsAbsolute(xdgDataHome)) {
        return WString(xdgDataHome);
    }
    if (!IsAbsolute(home)) {
        return {};
    }
    WString folder(home);
    if (!folder.EndsWith("/")) {
        folder += '/';
    }
    folder += ".local/share";
    return folder;
}

WString GetDataHome() {
    const char* home = std::getenv("HOME");
    const WString fromPasswd = (home == nullptr || *home == '\0') ? HomeOfUser() : WString();
    return DataHomeFrom(std::getenv("XDG_DATA_HOME"),
                        fromPasswd.IsEmpty() ? home : fromPasswd.GetText());
}
