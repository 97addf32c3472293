#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "settings/Form1.h"
#include "tests/settings/BrowserHome.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/system/WSessionBus.h"

namespace {

// The start window's link opening, without its window: it needs none.
struct Links : Form1 {
    using Form1::OpenWebPage;
};

const char* const kSite = "www.wirreweste.example";

struct Case {
    const char* what;
    std::vector<StubEntry> entries;
    std::vector<std::pair<std::string, std::string>> defaults;
    std::string started;  // the stub's line: name, VAR, arguments
    const char* address = kSite;
};

// How the desktop starts the program it has for web addresses, entry by entry. Each
// case is a desktop of its own in a process of its own: a process takes its desktop's
// answers once.
TEST(DesktopEntriesTest, TheDefaultBrowserStartsAsTheDesktopStartsIt) {
    // A handler of a scheme gets the address with it; the one for web pages the address
    // as the build gives it.
    const std::string site = std::string(" [") + kSite + "]";
    const std::string https = std::string(" [https://") + kSite + "]";
    const std::string http = std::string(" [http://") + kSite + "]";
    const std::vector<Case> cases = {
        {"a plain path with %u, the https handler",
         {{"plain.desktop", "{bin}/a %u", "x-scheme-handler/https;"}},
         {{"x-scheme-handler/https", "plain.desktop"}},
         "a VAR=" + https},
        {"a quoted path with a blank, an option and %U",
         {{"quoted.desktop", "\"{spaced}/b\" --new-window %U", "text/html;"}},
         {{"text/html", "quoted.desktop"}},
         "b VAR= [--new-window]" + site},
        {"env with a variable before the program",
         {{"env.desktop", "env VAR=1 {bin}/a %u", "text/html;"}},
         {{"text/html", "env.desktop"}},
         "a VAR=1" + site},
        {"a Flatpak export, which forwards the address itself",
         {{"org.example.Browser.desktop",
           "{bin}/flatpak run --branch=stable --arch=x86_64 --command=browser "
           "--file-forwarding org.example.Browser @@u %u @@",
           "text/html;x-scheme-handler/https;"}},
         {{"text/html", "org.example.Browser.desktop"}},
         "flatpak VAR= [run] [--branch=stable] [--arch=x86_64] [--command=browser] "
         "[--file-forwarding] [org.example.Browser] [@@u]" +
             site + " [@@]"},
        {"the https handler wins over the one for web pages",
         {{"editor.desktop", "{bin}/a %f", "text/html;"},
          {"browser.desktop", "{bin}/b %u", "x-scheme-handler/https;"}},
         {{"text/html", "editor.desktop"}, {"x-scheme-handler/https", "browser.desktop"}},
         "b VAR=" + https},
        {"then the http handler",
         {{"editor.desktop", "{bin}/a %f", "text/html;"},
          {"browser.desktop", "{bin}/b %u", "x-scheme-handler/http;"}},
         {{"text/html", "editor.desktop"}, {"x-scheme-handler/http", "browser.desktop"}},
         "b VAR=" + http},
        {"the https handler before the http handler",
         {{"plain.desktop", "{bin}/a %u", "x-scheme-handler/http;"},
          {"secure.desktop", "{bin}/b %u", "x-scheme-handler/https;"}},
         {{"x-scheme-handler/http", "plain.desktop"}, {"x-scheme-handler/https", "secure.desktop"}},
         "b VAR=" + https},
        // A program that cannot be started where its entry says (its folder is gone).
        {"an https handler that cannot start gives way to the http handler",
         {{"broken.desktop", "{bin}/b %u", "x-scheme-handler/https;", "{bin}/gone"},
          {"plain.desktop", "{bin}/a %u", "x-scheme-handler/http;"},
          {"editor.desktop", "{bin}/b %u", "text/html;"}},
         {{"x-scheme-handler/https", "broken.desktop"},
          {"x-scheme-handler/http", "plain.desktop"},
          {"text/html", "editor.desktop"}},
         "a VAR=" + http},
        {"and both to the one for web pages",
         {{"broken.desktop", "{bin}/a %u", "x-scheme-handler/https;x-scheme-handler/http;",
           "{bin}/gone"},
          {"editor.desktop", "{bin}/b %u", "text/html;"}},
         {{"x-scheme-handler/https", "broken.desktop"},
          {"x-scheme-handler/http", "broken.desktop"},
          {"text/html", "editor.desktop"}},
         "b VAR=" + site},
        {"an address that names its scheme keeps it",
         {{"plain.desktop", "{bin}/a %u", "x-scheme-handler/https;"}},
         {{"x-scheme-handler/https", "plain.desktop"}},
         "a VAR= [http://www.wirreweste.example/glumm]",
         "http://www.wirreweste.example/glumm"},
    };
    for (const Case& c : cases) {
        BrowserHome home(c.entries, c.defaults);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                Links links;
                links.OpenWebPage(c.address);
            }
            // The browser is on its own: nothing the program started is left its child.
            _exit(ChildProcesses() == 0 ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << c.what << ": a child left behind";
        EXPECT_EQ(home.NextLine(10'000), c.started) << c.what;
        EXPECT_EQ(home.NextLine(200), "") << c.what << ": started twice";
    }
}

// The game keeps itself off the session bus, and the browser it starts gets the user's
// bus back, or none where the user had none: a browser pointed at the game's failing
// address would lose what it does over the bus.
TEST(DesktopEntriesTest, TheBrowserGetsTheUsersSessionBus) {
    struct BusCase {
        const char* what;
        const char* users;  // the user's address; null: none
        std::string started;
    };
    const std::string https = std::string(" [https://") + kSite + "]";
    const std::vector<BusCase> cases = {
        {"the user's bus", "unix:path=/run/user/1000/bus",
         "a VAR= BUS=unix:path=/run/user/1000/bus" + https},
        {"no bus", nullptr, "a VAR= BUS=unset" + https},
    };
    for (const BusCase& c : cases) {
        BrowserHome home({{"plain.desktop", "{bin}/a %u", "x-scheme-handler/https;"}},
                         {{"x-scheme-handler/https", "plain.desktop"}});
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (c.users)
                setenv("DBUS_SESSION_BUS_ADDRESS", c.users, 1);
            else
                unsetenv("DBUS_SESSION_BUS_ADDRESS");
            setenv("STUB_SHOWS_BUS", "1", 1);
            // As the real machine keeps it.
            const WSessionBus bus;
            const char* own = getenv("DBUS_SESSION_BUS_ADDRESS");
            if (!own || std::string(own) != "disabled:")
                _exit(2);
            HeadlessSystem system;
            system.SetUserEnvironment(bus.UserEnvironment());
            RunInProgram(system, [] {
                Links links;
                links.OpenWebPage(kSite);
            });
            _exit(0);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << c.what << ": the game's own address is not the failing one";
        EXPECT_EQ(home.NextLine(10'000), c.started) << c.what;
    }
}

}  // namespace
