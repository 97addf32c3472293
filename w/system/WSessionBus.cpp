#include "w/system/WSessionBus.h"

#include <cstdlib>

namespace {
constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";
// No transport of that name: libdbus and GIO fail to connect, and try nothing else.
constexpr const char* kNowhere = "disabled:";
}  // namespace

WSessionBus::WSessionBus() {
    if (const char* address = std::getenv(kAddress))
        userAddress_ = address;
    setenv(kAddress, kNowhere, 1);
}

WUserEnvironment WSessionBus::UserEnvironment() const {
    WUserEnvironment changes;
    if (userAddress_)
        changes.restored.push_back(std::string(kAddress) + "=" + *userAddress_);
    else
        changes.unset.push_back(kAddress);
    return changes;
}
