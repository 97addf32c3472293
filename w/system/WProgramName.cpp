/*
 * Cuts a path down to what follows its last slash and raises the first letter.
 */
#include "w/system/WProgramName.h"

#include <string>

#include "w/system/WExecutable.h"

WString WProgramNameOf(const WString& executablePath) {
    std::string name = executablePath.ToUtf8();
    if (const auto slash = name.rfind('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    // Only ASCII letters change; a digit or a UTF-8 lead byte stays.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return WString::FromUtf8(name);
}

WString WProgramName() {
    return WProgramNameOf(GetExecutablePath());
}
