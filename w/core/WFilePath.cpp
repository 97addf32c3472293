/*
 * Splits a path at its last '/' and the last '.' after it, so that joining the unchanged parts
 * gives the same text again.
 */
#include "w/core/WFilePath.h"

WFilePath::WFilePath(const WString& full) {
    const std::string_view path = full.View();
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    directory_ = WString(path.substr(0, nameStart));

    const std::string_view last = path.substr(nameStart);
    const std::size_t dot = last.rfind('.');
    // A dot at position 0 does not count: "/a/b.tar.gz" gives "/a/", "b.tar" and ".gz", while
    // ".profile" is all name.
    const bool hasExtension = dot != std::string_view::npos && dot > 0;
    const std::size_t nameLength = hasExtension ? dot : last.size();
    fileName_ = WString(last.substr(0, nameLength));
    extension_ = WString(last.substr(nameLength));
}

WString WFilePath::GetFullPath() const {
    return drive_ + directory_ + fileName_ + extension_;
}
