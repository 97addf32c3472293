#pragma once

// What SDL does when it wakes its loop just as a window goes: a message, over a
// connection of its own, to a window that no longer exists, whose error is read when that
// connection closes. The program must live on.
void SendToAWindowThatIsGone();
