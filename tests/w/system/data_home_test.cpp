/*
 * Checks DataHomeFrom against a table of XDG_DATA_HOME and HOME values, with nullptr for an unset
 * variable, and the directory expected from each pair.
 */
#include <gtest/gtest.h>

#include <string>

#include "w/system/WDataHome.h"

namespace {
struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(DataHome, FollowsTheXdgBaseDirectoryRules) {
    // An absolute first value wins even without a home. An empty or relative one is passed over
    // for home plus "/.local/share", without doubling a trailing slash. If home is not absolute
    // either, the result is empty.
    const Case cases[] = {
        {"/daten", "/home/spieler", "/daten"},
        {nullptr, "/home/spieler", "/home/spieler/.local/share"},
        {"", "/home/spieler", "/home/spieler/.local/share"},
        {"daten", "/home/spieler", "/home/spieler/.local/share"},
        {nullptr, "/home/spieler/", "/home/spieler/.local/share"},
        {nullptr, "/", "/.local/share"},
        {"/daten", nullptr, "/daten"},
        {nullptr, nullptr, ""},
        {nullptr, "heim", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + ", " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(std::string(DataHomeFrom(c.xdgDataHome, c.home).View()), c.expected);
    }
}
}  // namespace
