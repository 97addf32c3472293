/*
 * Finds the program by text search alone, with no look at the disk: "C:\a b\x.exe" /s in quotes
 * gives C:\a b\x.exe.
 */
#include "settings/OpenCommand.h"

namespace {
constexpr std::string_view kExe = ".exe";
}  // namespace

WString ProgramOfOpenCommand(const WString& commandLine) {
    const bool quoted = !commandLine.IsEmpty() && commandLine[0] == '"';
    const WString command = quoted ? commandLine.Substring(1) : commandLine;
    if (command.EndsWith(kExe))
        return command;
    // A closing quote goes here too, together with the arguments.
    const std::size_t exe = command.FindNoCase(kExe);
    if (exe != WString::npos)
        return command.Substring(0, exe + kExe.size());
    return {};
}
