/*
 * Runs a table of command lines through WinAnswerArguments and compares the exit code and the
 * captured standard output with what each row expects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "w/app/WWinMain.h"

namespace {

struct ArgumentsCase {
    // Also the test's name in the suite, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<const char*> arguments;
    // Empty when the arguments ask for nothing, so that there is no exit code to end with.
    std::optional<int> exitCode;
    const char* printedStart;  // what standard output begins with
};

const ArgumentsCase kCases[] = {
    {"None", {}, std::nullopt, ""},
    {"Help", {"--help"}, 0, "Usage: kobalwig [--help | --version]\n"},
    {"Version", {"--version"}, 0, "kobalwig " KOBALWIG_TEST_VERSION "\n"},
    {"OthersIgnored", {"-x", "spiel", "--fast"}, std::nullopt, ""},
    {"AfterAnIgnoredOne", {"--fast", "--version"}, 0, "kobalwig "},
    {"TheFirstWins", {"--version", "--help"}, 0, "kobalwig "},
    {"NoAbbreviation", {"--vers", "-h", "--help=x"}, std::nullopt, ""},
};

void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << c.name;
}

class Arguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, AreAnsweredBeforeAnyWindow) {
    const ArgumentsCase& c = GetParam();
    testing::internal::CaptureStdout();
    const std::optional<int> code = WinAnswerArguments(c.arguments);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, c.exitCode);
    // Only the start is compared, so a row may give as little as "kobalwig ". An empty start
    // matches anything, hence the stricter check below.
    EXPECT_EQ(printed.substr(0, std::string(c.printedStart).size()), c.printedStart);
    if (!c.exitCode) {
        EXPECT_EQ(printed, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Arguments, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
