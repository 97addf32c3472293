#pragma once

#include <cstdint>
#include <string>

// One token of a resource script.
struct RcToken {
    enum class Kind { Identifier, Number, String, Punct, End };
    Kind kind = Kind::End;
    std::string text;         // identifier, punctuation, or the string's UTF-8 after escapes
    std::int64_t number = 0;  // value of a number
    bool isLong = false;      // the number had an L suffix: a DWORD in version values
    int line = 0;
};
