/*
 * Keeps one system pointer per thread, null until one is set.
 */
#include "w/app/WSystem.h"

namespace {
thread_local WSystem* currentSystem = nullptr;
}

WSystem* WSystem::Current() {
    return currentSystem;
}

void WSystem::SetCurrent(WSystem* system) {
    currentSystem = system;
}
