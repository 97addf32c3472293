#pragma once

#include <string>
#include <utility>
#include <vector>

// A program entry of a test's desktop: its id ("a.desktop"), its Exec line and the types
// it says it opens. In the Exec line {bin} stands for a folder of stub programs and
// {spaced} for another, with a blank in its name; both hold the stubs "a", "b" and
// "flatpak".
struct StubEntry {
    std::string id;
    std::string exec;
    std::string mimeTypes;    // "text/html;x-scheme-handler/https;"
    std::string folder = {};  // where it is started ("Path"), when not where the test runs
};

// A desktop of its own for a test: a temporary XDG home whose settings and program
// entries are the only ones the desktop's lookups see (the content types still come
// from the system's database). Each start of a stub writes one line into a pipe that
// the test reads: its name, the variable VAR and its arguments ("b VAR=1 [--new]
// [www.example]"); where STUB_SHOWS_BUS is set, the session bus's address after VAR
// ("BUS=unix:path=...", or "BUS=unset").
class BrowserHome {
  public:
    // With a browser: one stub, "a", the default for web pages, http and https, as a
    // desktop entry with a quoted path, an option and %u.
    explicit BrowserHome(bool withBrowser);
    // The entries, and the defaults of mimeapps.list (type, entry id).
    BrowserHome(const std::vector<StubEntry>& entries,
                const std::vector<std::pair<std::string, std::string>>& defaults);
    ~BrowserHome();
    BrowserHome(const BrowserHome&) = delete;
    BrowserHome& operator=(const BrowserHome&) = delete;

    // The next line a start of a stub wrote, or "" when none came within `ms`.
    std::string NextLine(int ms);

  private:
    void MakeRoot();
    void Register(const std::vector<StubEntry>& entries,
                  const std::vector<std::pair<std::string, std::string>>& defaults);

    std::string root_;
    int pipe_ = -1;
    int keepOpen_ = -1;
    std::string pending_;
};

// How many processes the test process has as its children now, zombies included.
int ChildProcesses();
