#pragma once

#include <ostream>

#include "w/core/WString.h"

// Lets GoogleTest show a WString as readable text in a failure message.
inline void PrintTo(const WString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}
