#pragma once

#include <string_view>

// The integer with which a text begins: white space is skipped, one optional '+' or '-'
// is read, then decimal digits up to the first other character. A text without digits
// there gives 0; a number beyond the range of int gives INT_MAX or INT_MIN.
int ReadInteger(std::string_view text);
