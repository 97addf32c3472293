// A compositor that has gone is found out inside libwayland, by whoever dispatches or
// waits for a round trip (SDL, in loops that would ask again for ever): the connection
// the program watches tells it there, once; another connection tells nothing.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-client-core.h>

#include "w/platform/wayland/WWaylandConnection.h"

namespace {
int ends = 0;
void OnEnd() {
    ++ends;
}

// A connection whose compositor end is closed at once.
wl_display* GoneCompositor() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return nullptr;
    wl_display* display = wl_display_connect_to_fd(fds[0]);
    close(fds[1]);
    return display;
}

struct Call {
    const char* name;
    int (*call)(wl_display*);
};
const Call kCalls[] = {{"dispatch", &wl_display_dispatch}, {"roundtrip", &wl_display_roundtrip}};
}  // namespace

TEST(WaylandLostConnectionTest, TheWatchedConnectionTellsOnceWhereverItFails) {
    for (const Call& c : kCalls) {
        wl_display* display = GoneCompositor();
        ASSERT_NE(display, nullptr);
        ends = 0;
        WWaylandOnLostConnection(display, &OnEnd);
        EXPECT_LT(c.call(display), 0) << c.name;
        EXPECT_LT(c.call(display), 0) << c.name;
        EXPECT_EQ(ends, 1) << c.name;
        EXPECT_TRUE(WWaylandConnectionLost(display)) << c.name;
        wl_display_disconnect(display);
    }
}

TEST(WaylandLostConnectionTest, AnotherConnectionTellsNothing) {
    wl_display* watched = GoneCompositor();
    wl_display* other = GoneCompositor();
    ASSERT_NE(watched, nullptr);
    ASSERT_NE(other, nullptr);
    ends = 0;
    WWaylandOnLostConnection(watched, &OnEnd);
    for (const Call& c : kCalls)
        EXPECT_LT(c.call(other), 0) << c.name;
    EXPECT_EQ(ends, 0);
    wl_display_disconnect(other);
    wl_display_disconnect(watched);
}
