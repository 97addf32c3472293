/*
 * Keeps one machine pointer per thread; a thread that has set none reads null.
 */
#include "w/app/WMachine.h"

namespace {
thread_local WMachine* currentMachine = nullptr;
}

WMachine* WMachine::Current() {
    return currentMachine;
}

void WMachine::SetCurrent(WMachine* machine) {
    currentMachine = machine;
}
