/*
 * Checks that ReadFileStart returns the first bytes of a file, up to a limit or to the end that a
 * format's function finds, and reports an outcome for whatever else lies at the path. Each case
 * makes "f" in its own temporary directory, may script faults in a ScriptedFileOps, and then makes
 * a single read. The first test compares outcomes and sizes and looks for leaked descriptors; the
 * second counts the recorded reads to show that reading stops early.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>

#include "tests/w/system/ScriptedFileOps.h"
#include "tests/w/system/TempDir.h"
#include "w/system/WFileStart.h"

namespace {
constexpr std::size_t kLimit = 4096;
// With no function to find an end, only the limit or the end of the file stops the read.
const WFileFormat kWholeFile{kLimit, nullptr};

// Turns an outcome into text so that a failed comparison prints a word. The final return is
// reached only by a value outside the enumeration.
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

// dup takes the lowest free number, so the result shows whether a descriptor was left open. If 3
// is free before the read and the read leaks it, the next call gives 4. Standard error must be
// open for this to work.
int LowestFreeDescriptor() {
    const int fd = dup(STDERR_FILENO);
    close(fd);
    return fd;
}

struct Case {
    const char* what;
    // Runs before the read and also gets the ops, so a case can script a failing call as well as
    // create the file.
    std::function<void(const TempDir&, ScriptedFileOps&)> prepare;  // makes "f"
    WReadOutcome outcome;
    std::size_t size;  // of the bytes read
};

// Whatever lies at the path, the read ends at once with the bytes of a regular file, up
// to the limit, or with no bytes and what kept it from reading them. A FIFO with no
// writer would block a plain open for good: the alarm turns that into a failure.
TEST(ReadFileStart, GivesTheBytesOfARegularFileUpToTheLimitAndNothingElse) {
    const Case cases[] = {
        {"regular file", [](auto& dir, auto&) { dir.Write("f", "abc"); }, WReadOutcome::Read, 3},
        {"empty file", [](auto& dir, auto&) { dir.Write("f", ""); }, WReadOutcome::Read, 0},
        {"exactly the limit", [](auto& dir, auto&) { dir.Write("f", std::string(kLimit, 'x')); },
         WReadOutcome::Read, kLimit},
        {"one byte over the limit",
         [](auto& dir, auto&) { dir.Write("f", std::string(kLimit + 1, 'x')); }, WReadOutcome::Read,
         kLimit},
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
             // Call 0 is the open. The error is injected because file permissions would not stop a
             // test running as root.
             ops.failCall = 0;
             ops.failErrno = EACCES;
         },
         WReadOutcome::Unreadable, 0},
        {"I/O error while reading",
         [](auto& dir, auto& ops) {
             dir.Write("f", std::string(100, 'x'));
             // Counting from 0, the third call fails, with the default EIO. The index depends on
             // the order given here, so another call made before the read would shift the fault.
             // The expected size is 0 even though the file has 100 bytes.
             ops.failCall = 2;  // open, fstat, read
         },
         WReadOutcome::Unreadable, 0},
        {"grows past the limit while read",
         [](auto& dir, auto& ops) {
             dir.Write("f", "abc");
             // fstat still reports 3 bytes while each read fills its buffer, so the limit has to
             // end the read, not the size or an end of file.
             ops.readForever = true;
         },
         WReadOutcome::Read, kLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ScriptedFileOps ops;
        c.prepare(dir, ops);
        // Measured after prepare, so that only what the read itself leaves open can change the
        // number.
        const int freeBefore = LowestFreeDescriptor();
        // If the read blocks, SIGALRM ends the whole test process after ten seconds; alarm(0)
        // cancels it once the read has returned.
        alarm(10);
        const WFileContents contents = ReadFileStart(WString(dir.Path("f")), kWholeFile, ops);
        alarm(0);
        EXPECT_STREQ(NameOf(contents.outcome), NameOf(c.outcome));
        EXPECT_EQ(contents.bytes.size(), c.size);
        // The endless reads return bytes that are not on disk, so there is nothing to compare them
        // with. For the file of 4097 bytes, only the first 4096 are compared.
        if (c.outcome == WReadOutcome::Read && c.size > 0 && !ops.readForever) {
            EXPECT_EQ(contents.bytes, dir.Read("f")->substr(0, c.size));
        }
        EXPECT_EQ(LowestFreeDescriptor(), freeBefore) << "a descriptor was left open";
    }
}

// A format that ends in the file: the read stops at its end, and nothing after it is
// read, however much follows. Here the contents end after the third NUL.
TEST(ReadFileStart, StopsWhereTheContentsEnd) {
    constexpr std::size_t kBig = 1024 * 1024;
    // Returns the position just past the third NUL, or npos while the bytes hold fewer than three.
    // For the contents below, the NULs at 1, 4 and 8 move end to 2, 5 and then 9.
    const WFileFormat threeStrings{kBig, [](std::string_view bytes) {
                                       std::size_t end = 0;
                                       for (int i = 0; i < 3; ++i) {
                                           const std::size_t nul = bytes.find('\0', end);
                                           if (nul == std::string_view::npos) {
                                               return nul;
                                           }
                                           end = nul + 1;
                                       }
                                       return end;
                                   }};
    // The length is given because a string built from the bare literal would stop at the first
    // NUL.
    const std::string contents("a\0bb\0ccc\0", 9);
    const struct {
        const char* what;
        std::string file;
        std::string read;
        // An upper bound, so larger pieces also pass. For contents past the limit it is 1048576 /
        // 16384 = 64 reads.
        std::size_t reads;  // at most
        // Whether the file goes on after the bytes returned, be it past the end of the contents or
        // past the limit.
        bool more;
    } cases[] = {
        {"just the contents", contents, contents, 2, false},
        {"a few bytes after them", contents + "rest", contents, 1, true},
        // Read in pieces: no more of it is read than the piece in which the end lies.
        {"far more than the limit after them", contents + std::string(2 * kBig, 'x'), contents, 1,
         true},
        {"contents that end past the limit", std::string(kBig + 5, 'y') + contents,
         std::string(kBig, 'y'), kBig / 16384, true},
        {"contents cut off by the end of the file", std::string("a\0b", 3), std::string("a\0b", 3),
         2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.Write("f", c.file);
        ScriptedFileOps ops;
        const WFileContents read = ReadFileStart(WString(dir.Path("f")), threeStrings, ops);
        EXPECT_STREQ(NameOf(read.outcome), "read");
        EXPECT_EQ(read.bytes, c.read);
        EXPECT_EQ(read.more, c.more);
        EXPECT_LE(std::count(ops.calls.begin(), ops.calls.end(), "read"),
                  static_cast<std::ptrdiff_t>(c.reads));
    }
}
}  // namespace
