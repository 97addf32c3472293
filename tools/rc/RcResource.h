#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the build learns of one item of a dialog: its number, class and style.
struct RcItemKind {
    std::uint32_t id = 0;
    std::string controlClass;
    std::uint32_t style = 0;
};

// One compiled resource. A type or a name is a number when its text is empty.
struct RcResource {
    int typeNumber = 0;
    std::string typeName;  // "WAVE" for the user-defined sound type
    int number = 0;
    std::string name;  // upper-cased, as Win32 stores names
    std::vector<std::uint8_t> bytes;
    std::vector<RcItemKind> items;  // a dialog's items, in template order
};
