#include "w/system/WExecutable.h"

#include <unistd.h>

#include <string>

WString GetExecutablePath() {
    // readlink does not say whether it cut the path short; a result that fills the whole
    // buffer may have been, so try again with more room.
    std::string buffer(256, '\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return WString(buffer.data(), static_cast<std::size_t>(length));
        }
        buffer.resize(buffer.size() * 4);
    }
    return {};
}
