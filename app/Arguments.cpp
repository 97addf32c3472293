/*
 * Answers --help and --version on standard output and returns an exit code for them, or no value
 * when neither was given.
 */
#include <cstdio>
#include <string_view>

#include "w/app/WWinMain.h"

namespace {
constexpr const char* kUsage =
    "Usage: kobalwig [--help | --version]\n"
    "Kobalwig, der Tolpo-Shooter: a mouse-reaction game with a German interface.\n"
    "Shoot Glumm, spare the other one. It needs an X11 or Wayland display and takes\n"
    "no other arguments; any other argument is ignored.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// A help nobody could read is a failure, as GNU's tools treat it (kobalwig --help >/dev/full).
int Print(const char* text) {
    // fputs may do no more than fill the buffer; the flush brings a write error to light while it
    // can still become the exit code.
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    if (written)
        return 0;
    std::fputs("kobalwig: cannot write to standard output\n", stderr);
    return 1;
}
}  // namespace

// The first known option wins: "--version --help" prints the version alone.
std::optional<int> WinAnswerArguments(std::span<const char* const> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == "--help")
            return Print(kUsage);
        if (argument == "--version")
            return Print("kobalwig " KOBALWIG_VERSION "\n");
    }
    return std::nullopt;
}
