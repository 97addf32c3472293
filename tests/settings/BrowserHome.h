#pragma once

#include <string>

// A desktop of its own for a test: a temporary XDG home whose settings and program
// entries are the only ones the desktop's lookups see (the content types still come
// from the system's database). With a browser, a stub is registered as the default
// program for text/html; each start of it writes one line, its argument count and its
// arguments, into a pipe that the test reads.
class BrowserHome {
  public:
    explicit BrowserHome(bool withBrowser);
    ~BrowserHome();
    BrowserHome(const BrowserHome&) = delete;
    BrowserHome& operator=(const BrowserHome&) = delete;

    // The next line a start of the stub wrote, or "" when none came within `ms`.
    std::string NextLine(int ms);

  private:
    std::string root_;
    int pipe_ = -1;
    int keepOpen_ = -1;
    std::string pending_;
};

// How many processes the test process has as its children now, zombies included.
int ChildProcesses();
