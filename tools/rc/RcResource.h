#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One compiled resource. A type or a name is a number when its text is empty.
struct RcResource {
    int typeNumber = 0;
    std::string typeName;  // "WAVE" for the user-defined sound type
    int number = 0;
    std::string name;  // upper-cased, as Win32 stores names
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> itemIds;  // a dialog's items, in template order
};
