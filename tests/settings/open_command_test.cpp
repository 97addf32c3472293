#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/OpenCommand.h"

namespace {

TEST(OpenCommandTest, TheProgramOfARegisteredCommand) {
    struct Case {
        const char* command;
        const char* program;
    };
    const std::vector<Case> cases = {
        // Windows commands: the quote goes, and the options after ".exe".
        {R"("C:\Program Files\Browser\browser.exe" -osint -url "%1")",
         R"(C:\Program Files\Browser\browser.exe)"},
        {R"(C:\PROGRA~1\BROWSER.EXE -nohome "%1")", R"(C:\PROGRA~1\BROWSER.EXE)"},
        // Unquoted with a blank in the path: only ".EXE", found in any case, ends it.
        {R"(C:\Program Files\Browser\BROWSER.EXE -nohome "%1")",
         R"(C:\Program Files\Browser\BROWSER.EXE)"},
        {R"(C:\Browser\browser.exe)", R"(C:\Browser\browser.exe)"},
        {R"(C:\Browser\Browser.EXE)", R"(C:\Browser\Browser.EXE)"},
        {R"(C:\old.exe.d\browser.exe)", R"(C:\old.exe.d\browser.exe)"},
        {R"(C:\old.exe.d\browser.EXE)", R"(C:\old.exe)"},
        // Exec lines name no ".exe": no program of their own, the desktop opens the
        // address (the links' tests show how).
        {"firefox-esr %u", ""},
        {"/usr/bin/chromium\t--new-window %U", ""},
        {R"("/opt/my browser/run" --new %U)", ""},
        {"/usr/bin/x-www-browser", ""},
        {"env MOZ_ENABLE_WAYLAND=1 firefox %u", ""},
        {"", ""},
        {"\"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramOfOpenCommand(c.command), WString(c.program)) << c.command;
}

}  // namespace
