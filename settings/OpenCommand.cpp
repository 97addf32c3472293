#include "settings/OpenCommand.h"

namespace {
constexpr std::string_view kExe = ".exe";

// Up to the closing quote of a quoted path, else up to the first blank or tab.
WString FirstWord(const WString& command, bool quoted) {
    const std::string_view text = command.View();
    const std::size_t end = quoted ? text.find('"') : text.find_first_of(" \t");
    return command.Substring(0, end);
}
}  // namespace

WString ProgramOfOpenCommand(const WString& commandLine) {
    const bool quoted = !commandLine.IsEmpty() && commandLine[0] == '"';
    const WString command = quoted ? commandLine.Substring(1) : commandLine;
    if (command.EndsWith(kExe))
        return command;
    const std::size_t exe = command.FindNoCase(kExe);
    if (exe != WString::npos)
        return command.Substring(0, exe + kExe.size());
    return FirstWord(command, quoted);
}
