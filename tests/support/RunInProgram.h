#pragma once

#include <functional>

class WMachine;

// Runs `body` as the start of a program on `system`: inside it the loop, the timers and
// the windows work as they do in the game. The program ends when the body returns.
void RunInProgram(WMachine& system, const std::function<void()>& body);
