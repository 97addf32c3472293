#pragma once

#include <string_view>

// Win32 compares resource names and type names without regard to case, in ASCII.
bool ResourceNamesEqual(std::string_view a, std::string_view b);

// "#101" names resource number 101, as MAKEINTRESOURCE's text form does; false for a
// plain name or a malformed number.
bool ParseResourceNumber(std::string_view name, int& number);
