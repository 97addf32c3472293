// The session bus kept from the game's libraries, not from the programs it starts. In a
// process of its own: the environment changed is the process's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/w/system/TempDir.h"
#include "w/system/WProcess.h"
#include "w/system/WSessionBus.h"

namespace {

// What the started program wrote into `path` once it has, within a generous limit.
std::string WrittenBy(const std::string& path) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit) {
        std::ifstream in(path + ".done");
        if (in) {
            std::ifstream text(path);
            return {std::istreambuf_iterator<char>(text), {}};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "(nothing written)";
}

TEST(SessionBusTest, TheLibrariesFindNoBusAndAStartedProgramFindsTheUsers) {
    TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const std::string out = dir.Path("address");
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
    const WSessionBus bus;
    EXPECT_STREQ(getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    const std::string script =
        "printf %s \"${DBUS_SESSION_BUS_ADDRESS-unset}\" >'" + out + "'; : >'" + out + ".done'";
    ASSERT_TRUE(WStartProcess({WString("sh"), WString("-c"), WString(script.c_str())},
                              bus.UserEnvironment()));
    EXPECT_EQ(WrittenBy(out), "unix:path=/run/user/1000/bus");
}

}  // namespace
