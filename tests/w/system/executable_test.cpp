#include <gtest/gtest.h>

#include <filesystem>

#include "w/system/WExecutable.h"

namespace {
TEST(GetExecutablePath, NamesTheRunningTestProgram) {
    const WString path = GetExecutablePath();
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(path[0], '/');
    EXPECT_EQ(std::filesystem::canonical(std::string(path.View())),
              std::filesystem::canonical(KOBALWIG_TEST_BINARY));
}
}  // namespace
