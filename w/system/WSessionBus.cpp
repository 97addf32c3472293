#include "w/system/WSessionBus.h"

#include <cstdlib>
#include <optional>

namespace {
constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";
// No transport of that name: libdbus and GIO fail to connect, and try nothing else.
constexpr const char* kNowhere = "disabled:";

struct Kept {
    bool done = false;
    std::optional<std::string> userAddress;
};
Kept& KeptState() {
    static Kept kept;
    return kept;
}
}  // namespace

void WKeepOffSessionBus() {
    Kept& kept = KeptState();
    if (kept.done)
        return;
    kept.done = true;
    if (const char* address = std::getenv(kAddress))
        kept.userAddress = address;
    setenv(kAddress, kNowhere, 1);
}

WUserEnvironment WUserEnvironmentChanges() {
    const Kept& kept = KeptState();
    WUserEnvironment changes;
    if (!kept.done)
        return changes;
    if (kept.userAddress)
        changes.restored.push_back(std::string(kAddress) + "=" + *kept.userAddress);
    else
        changes.unset.push_back(kAddress);
    return changes;
}
