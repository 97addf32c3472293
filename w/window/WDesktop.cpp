/*
 * Finds the current machine's desktop side, null when it has none.
 */
#include "w/window/WDesktop.h"

#include "w/app/WMachine.h"

WDesktop* WDesktop::Current() {
    return dynamic_cast<WDesktop*>(WMachine::Current());
}
