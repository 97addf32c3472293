#include "w/system/WFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {
bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir applies the umask; a folder made here gets exactly mode.
bool MakeFolder(const std::string& path, mode_t mode) {
    if (mkdir(path.c_str(), mode) == 0) {
        return chmod(path.c_str(), mode) == 0;
    }
    return errno == EEXIST;
}
}  // namespace

bool IsWritableFolder(const WString& folder) {
    // The effective ids decide what the process may do, and a file is only made in a
    // folder that may also be searched.
    return IsFolder(folder.GetText()) &&
           faccessat(AT_FDCWD, folder.GetText(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool MakeFolders(const WString& folder, mode_t mode) {
    const std::string path(folder.View());
    if (path.empty()) {
        return false;
    }
    for (std::size_t end = path.find('/', 1); end != std::string::npos;
         end = path.find('/', end + 1)) {
        if (!MakeFolder(path.substr(0, end), mode)) {
            return false;
        }
    }
    return MakeFolder(path, mode) && IsFolder(path);
}
