/*
 * Answers two shapes of key path from the desktop entries and keeps the value found until the next
 * Open or Close. GetValue only copies that stored value, so it asks the desktop nothing.
 */
#include "w/system/WRegistryKey.h"

#include <string>

#include "w/system/WDesktopEntries.h"

namespace {
constexpr std::string_view kOpenCommand = "\\shell\\open\\command";
}  // namespace

bool WRegistryKey::Open(WRegistryRoot root, const WString& path) {
    // Closing first means that a failed Open leaves the key closed, not holding the former value.
    Close();
    if (root != WRegistryRoot::ClassesRoot || path.IsEmpty())
        return false;
    const std::string_view key = path.View();
    std::string value;
    if (key.front() == '.' && key.find('\\') == std::string_view::npos) {
        if (!WDefaultEntryForExtension(key, value))
            return false;
    } else if (key.size() > kOpenCommand.size() && key.ends_with(kOpenCommand)) {
        // "a.desktop\shell\open\command" asks for the entry "a.desktop".
        if (!WEntryCommandLine(key.substr(0, key.size() - kOpenCommand.size()), value))
            return false;
    } else {
        return false;
    }
    open_ = true;
    hasValue_ = true;
    value_ = WString(std::string_view(value));
    return true;
}

bool WRegistryKey::GetValue(WString& value) const {
    if (!open_ || !hasValue_)
        return false;
    value = value_;
    return true;
}

void WRegistryKey::Close() {
    open_ = false;
    hasValue_ = false;
    value_.Clear();
}
