/*
 * Builds a temporary desktop on disk, points the process's XDG variables at it and collects what
 * its stub programs report. The constructors make the root and environment first, since the pipe,
 * stubs, entries and defaults are all written below that root. Started stubs write into the named
 * pipe, and reads gather in a buffer from which lines are cut. The variables hold for the whole
 * process, so a later home replaces an earlier one's.
 */
#include "tests/settings/BrowserHome.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}
}  // namespace

void BrowserHome::MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "kobalwig-xdg-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable string.
    root_ = mkdtemp(pattern.data());
    const fs::path root(root_);
    fs::create_directories(root / "share");
    // XDG_DATA_DIRS below replaces the system's folders, so this link keeps the type database
    // within reach.
    fs::create_symlink("/usr/share/mime", root / "share" / "mime");
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "share").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root / "etc").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    // The stubs print VAR, and an inherited value would show up in their lines.
    unsetenv("VAR");
}

void BrowserHome::Register(const std::vector<StubEntry>& entries,
                           const std::vector<std::pair<std::string, std::string>>& defaults) {
    const fs::path root(root_);
    const fs::path pipe = root / "starts";
    mkfifo(pipe.c_str(), 0600);
    // The reading end comes first: a non-blocking open for writing fails while a pipe has no
    // reader.
    pipe_ = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A writer of our own keeps the pipe from reading as ended between two stubs.
    keepOpen_ = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    const fs::path bin = root / "bin";
    const fs::path spaced = root / "stub browsers";
    for (const fs::path& folder : {bin, spaced}) {
        for (const char* name : {"a", "b", "flatpak"}) {
            const fs::path stub = folder / name;
            // The braces send the whole line through one opening of the pipe. Arguments "--new"
            // and "x" to b give "b VAR= [--new] [x]", so blanks inside an argument stay visible.
            Write(stub,
                  std::string("#!/bin/sh\n{ printf '%s VAR=%s%s' ") + name +
                      " \"${VAR:-}\" \"${STUB_SHOWS_BUS:+ BUS=${DBUS_SESSION_BUS_ADDRESS-unset}}\";"
                      " for a in \"$@\"; do printf ' [%s]' \"$a\"; done; "
                      "echo; } > '" +
                      pipe.string() + "'\n");
            fs::permissions(stub, fs::perms::owner_all);
        }
    }
    const auto expand = [&](std::string exec) {
        for (const auto& [key, folder] : {std::pair{std::string("{bin}"), bin.string()},
                                          std::pair{std::string("{spaced}"), spaced.string()}}) {
            // Each search restarts at the front, which ends only because the folder's path does
            // not contain the key.
            for (std::size_t at = exec.find(key); at != std::string::npos; at = exec.find(key))
                exec.replace(at, key.size(), folder);
        }
        return exec;
    };
    for (const StubEntry& entry : entries) {
        Write(root / "data" / "applications" / entry.id,
              "[Desktop Entry]\nType=Application\nName=" + entry.id +
                  "\nExec=" + expand(entry.exec) + "\nMimeType=" + entry.mimeTypes + "\n" +
                  (entry.folder.empty() ? "" : "Path=" + expand(entry.folder) + "\n"));
    }
    std::string list = "[Default Applications]\n";
    for (const auto& [type, id] : defaults)
        list += type + "=" + id + "\n";
    Write(root / "config" / "mimeapps.list", list);
}

BrowserHome::BrowserHome(const std::vector<StubEntry>& entries,
                         const std::vector<std::pair<std::string, std::string>>& defaults) {
    MakeRoot();
    Register(entries, defaults);
}

BrowserHome::BrowserHome(bool withBrowser) {
    MakeRoot();
    // Without a browser there is no pipe, and NextLine returns "" at once.
    if (withBrowser)
        Register({{"kobalwig-stub.desktop", "\"{spaced}/a\" --new-window %u",
                   "text/html;x-scheme-handler/http;x-scheme-handler/https;"}},
                 {{"text/html", "kobalwig-stub.desktop"},
                  {"x-scheme-handler/http", "kobalwig-stub.desktop"},
                  {"x-scheme-handler/https", "kobalwig-stub.desktop"}});
}

BrowserHome::~BrowserHome() {
    for (const int fd : {pipe_, keepOpen_}) {
        if (fd >= 0)
            close(fd);
    }
    std::error_code ignored;
    // This removes the mime link itself, not the system folder behind it; the error code keeps the
    // destructor from throwing.
    fs::remove_all(root_, ignored);
}

// The wait applies to each poll, so a line arriving in pieces may take longer than `ms`. Text
// after the first newline stays in pending_ for the next call.
std::string BrowserHome::NextLine(int ms) {
    while (pending_.find('\n') == std::string::npos) {
        pollfd ready{pipe_, POLLIN, 0};
        if (pipe_ < 0 || poll(&ready, 1, ms) <= 0)
            return "";
        char buffer[256];
        const ssize_t got = read(pipe_, buffer, sizeof buffer);
        if (got <= 0)
            return "";
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t end = pending_.find('\n');
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

int ChildProcesses() {
    const std::string self = std::to_string(getpid());
    int children = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        // An entry with no readable status, such as a process that has just ended, yields no lines
        // and counts as nothing.
        std::ifstream status(entry.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("PPid:", 0) == 0) {
                // Extraction skips the tab, so "PPid:\t42" gives "42".
                std::istringstream fields(line.substr(5));
                std::string ppid;
                fields >> ppid;
                children += ppid == self ? 1 : 0;
                break;
            }
        }
    }
    return children;
}
