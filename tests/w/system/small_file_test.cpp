/*
 * Puts different things at a path and checks what ReadSmallFile makes of each: the outcome, the
 * number of bytes and, where there are some, the bytes. Each Case prepares "f" in a new TempDir
 * and may set its ScriptedFileOps to fail or alter a call; one loop then does the read for all of
 * them. The loop also guards each read with an alarm and compares free descriptor numbers before
 * and after it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "tests/w/system/ScriptedFileOps.h"
#include "tests/w/system/TempDir.h"
#include "w/system/WSmallFile.h"

namespace {
// The limit is inclusive: 4096 bytes are read whole, while 4097 give Unreadable and no bytes, not
// the first 4096.
constexpr std::size_t kLimit = 4096;

// Turns an outcome into text so that a failed comparison prints words instead of a number. There
// is no default case, which lets a compiler warn about an enumerator that is not handled.
const char* NameOf(WReadOutcome outcome) {
    switch (outcome) {
        case WReadOutcome::Read:
            return "read";
        case WReadOutcome::Missing:
            return "missing";
        case WReadOutcome::Unreadable:
            return "unreadable";
    }
    return "?";
}

// dup returns the lowest free number, so the same answer before and after a read means that the
// read gave back what it took. If 5 is free before and the read leaves 5 open, the second answer
// is 6.
int LowestFreeDescriptor() {
    const int fd = dup(STDERR_FILENO);
    close(fd);
    return fd;
}

struct Case {
    const char* what;
    // Runs just before the read. Doing nothing is valid too and leaves the path missing.
    std::function<void(const TempDir&, ScriptedFileOps&)> prepare;  // makes "f"
    WReadOutcome outcome;
    std::size_t size;  // of the bytes read
};

// Whatever lies at the path, the read ends at once with the bytes of a regular file
// that fits, or with no bytes and what kept it from reading them. A FIFO with no writer
// would block a plain open for good: the alarm turns that into a failure.
TEST(ReadSmallFile, GivesTheBytesOfASmallRegularFileAndNothingElse) {
    const Case cases[] = {
        {"regular file", [](auto& dir, auto&) { dir.Write("f", "abc"); }, WReadOutcome::Read, 3},
        {"empty file", [](auto& dir, auto&) { dir.Write("f", ""); }, WReadOutcome::Read, 0},
        {"exactly the limit", [](auto& dir, auto&) { dir.Write("f", std::string(kLimit, 'x')); },
         WReadOutcome::Read, kLimit},
        {"one byte over the limit",
         [](auto& dir, auto&) { dir.Write("f", std::string(kLimit + 1, 'x')); },
         WReadOutcome::Unreadable, 0},
        {"missing", [](auto&, auto&) {}, WReadOutcome::Missing, 0},
        {"dangling symbolic link",
         [](auto& dir, auto&) { symlink(dir.Path("nowhere").c_str(), dir.Path("f").c_str()); },
         WReadOutcome::Missing, 0},
        {"symbolic link to a file",
         [](auto& dir, auto&) {
             dir.Write("target", "abcd");
             symlink(dir.Path("target").c_str(), dir.Path("f").c_str());
         },
         WReadOutcome::Read, 4},
        {"directory", [](auto& dir, auto&) { mkdir(dir.Path("f").c_str(), 0755); },
         WReadOutcome::Unreadable, 0},
        {"FIFO", [](auto& dir, auto&) { mkfifo(dir.Path("f").c_str(), 0644); },
         WReadOutcome::Unreadable, 0},
        {"symbolic link to a FIFO",
         [](auto& dir, auto&) {
             mkfifo(dir.Path("fifo").c_str(), 0644);
             symlink(dir.Path("fifo").c_str(), dir.Path("f").c_str());
         },
         WReadOutcome::Unreadable, 0},
        {"device", [](auto& dir, auto&) { symlink("/dev/zero", dir.Path("f").c_str()); },
         WReadOutcome::Unreadable, 0},
        {"no permission",
         [](auto& dir, auto& ops) {
             dir.Write("f", "abc");
             // Calls are counted from 0, so this fails the open. The error is injected because a
             // file mode would not stop root from reading. The outcome has to be Unreadable, since
             // the file does exist.
             ops.failCall = 0;
             ops.failErrno = EACCES;
         },
         WReadOutcome::Unreadable, 0},
        {"I/O error while reading",
         [](auto& dir, auto& ops) {
             dir.Write("f", std::string(100, 'x'));
             ops.failCall = 2;  // open, fstat, read
         },
         WReadOutcome::Unreadable, 0},
        {"grows past the limit while read",
         [](auto& dir, auto& ops) {
             dir.Write("f", "abc");
             // The file's size is 3, well under the limit, but the bytes do not end there. The
             // limit therefore has to hold during the reading as well, not just for the size fstat
             // reports.
             ops.readForever = true;
         },
         WReadOutcome::Unreadable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ScriptedFileOps ops;
        c.prepare(dir, ops);
        // Taken after prepare, so that nothing but the read lies between the two measurements.
        const int freeBefore = LowestFreeDescriptor();
        // SIGALRM ends the process by default, so a read that blocks fails after 10 seconds.
        // alarm(0) cancels it again before it can hit a later case.
        alarm(10);
        const WFileContents contents = ReadSmallFile(WString(dir.Path("f")), kLimit, ops);
        alarm(0);
        EXPECT_STREQ(NameOf(contents.outcome), NameOf(c.outcome));
        EXPECT_EQ(contents.bytes.size(), c.size);
        if (c.outcome == WReadOutcome::Read && c.size > 0) {
            EXPECT_EQ(contents.bytes, dir.Read("f"));
        }
        EXPECT_EQ(LowestFreeDescriptor(), freeBefore) << "a descriptor was left open";
    }
}
}  // namespace
