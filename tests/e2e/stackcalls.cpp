// stackcalls: where a process's main thread waits, seen without stopping it (a debugger
// would stop it, and a stopped program no longer shows what it does by itself).
//   stackcalls PID   while the thread waits in a system call: its number and first three
//                    arguments, in decimal, on one line; then, innermost first, each word
//                    of its stack that is a return address into the process's executable
//                    (a call instruction ends just before it), as the offset into the
//                    executable in decimal, one a line. Exit 1 while the thread runs, 2 when
//                    the process cannot be read.
// The offsets are named by the executable's symbol table (nm). A word that merely looks
// like a return address, left from an earlier call, can be among them: a frame's own
// return address is never missing.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The deepest a stack is read: the waits looked at sit well within it.
constexpr std::uint64_t kStackBytes = 512 * 1024;

struct Waiting {
    long call = 0;
    std::uint64_t arguments[3] = {};
    std::uint64_t sp = 0;
};

std::optional<Waiting> WaitingCall(const std::string& proc) {
    std::ifstream in(proc + "/syscall");
    std::string first;
    if (!(in >> first) || first == "running")
        return std::nullopt;
    Waiting waiting;
    waiting.call = std::stol(first);
    std::uint64_t skipped = 0;
    in >> std::hex;
    for (auto& argument : waiting.arguments)
        in >> argument;
    for (int i = 0; i < 3; ++i)
        in >> skipped;
    if (!(in >> waiting.sp))
        return std::nullopt;
    return waiting;
}

struct Mapping {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t offset = 0;
    std::string path;
};

std::vector<Mapping> Mappings(const std::string& proc) {
    std::vector<Mapping> mappings;
    std::ifstream in(proc + "/maps");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Mapping m;
        char dash = 0;
        std::string permissions, device, inode;
        fields >> std::hex >> m.start >> dash >> m.end >> permissions >> m.offset >> device >>
            inode;
        std::getline(fields >> std::ws, m.path);
        mappings.push_back(m);
    }
    return mappings;
}

// Whether the bytes before `address` end a call: rel32 (E8), or an indirect one (FF /2)
// through a register, a base with a displacement, or a RIP-relative pointer.
bool AfterCall(int mem, std::uint64_t address) {
    unsigned char b[7] = {};
    if (pread(mem, b, sizeof b, static_cast<off_t>(address - sizeof b)) != sizeof b)
        return false;
    const auto indirect = [](unsigned char op, unsigned char modrm) {
        return op == 0xFF && ((modrm >> 3) & 7) == 2;
    };
    return b[2] == 0xE8 || indirect(b[5], b[6]) || indirect(b[4], b[5]) || indirect(b[1], b[2]) ||
           indirect(b[0], b[1]);
}

struct Executable {
    std::uint64_t base = 0;
    std::vector<Mapping> code;
};

Executable ExecutableOf(const std::string& proc, const std::vector<Mapping>& mappings) {
    char link[4096] = {};
    Executable exe;
    if (readlink((proc + "/exe").c_str(), link, sizeof link - 1) <= 0)
        return exe;
    bool based = false;
    for (const Mapping& m : mappings) {
        if (m.path != link)
            continue;
        if (!based || m.start < exe.base)
            exe.base = m.start - m.offset;
        based = true;
        exe.code.push_back(m);
    }
    return exe;
}

bool Inside(const Executable& exe, std::uint64_t address) {
    for (const Mapping& m : exe.code) {
        if (address >= m.start && address < m.end)
            return true;
    }
    return false;
}

void PrintReturns(int mem, const Waiting& waiting, const std::vector<Mapping>& mappings,
                  const Executable& exe) {
    std::uint64_t top = waiting.sp + kStackBytes;
    for (const Mapping& m : mappings) {
        if (waiting.sp >= m.start && waiting.sp < m.end && m.end < top)
            top = m.end;
    }
    std::vector<std::uint64_t> words((top - waiting.sp) / 8);
    const ssize_t got = pread(mem, words.data(), words.size() * 8, static_cast<off_t>(waiting.sp));
    for (ssize_t i = 0; i < got / 8; ++i) {
        const std::uint64_t word = words[static_cast<std::size_t>(i)];
        if (Inside(exe, word) && AfterCall(mem, word))
            std::printf("%llu\n", static_cast<unsigned long long>(word - exe.base));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stackcalls PID\n");
        return 2;
    }
    const std::string proc = std::string("/proc/") + argv[1];
    const auto waiting = WaitingCall(proc + "/task/" + argv[1]);
    if (!waiting)
        return 1;
    const int mem = open((proc + "/mem").c_str(), O_RDONLY);
    if (mem < 0)
        return 2;
    const auto mappings = Mappings(proc);
    std::printf("%ld %lld %lld %lld\n", waiting->call,
                static_cast<long long>(waiting->arguments[0]),
                static_cast<long long>(waiting->arguments[1]),
                static_cast<long long>(static_cast<std::int32_t>(waiting->arguments[2])));
    PrintReturns(mem, *waiting, mappings, ExecutableOf(proc, mappings));
    close(mem);
    return 0;
}
