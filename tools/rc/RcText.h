#pragma once

#include <optional>
#include <string>
#include <string_view>

// The script is UTF-8, but every text of the program is Windows-1252: a string that the
// program could not show is a mistake in the script, found at build time.

// The first character of `text` that Windows-1252 cannot hold, or nothing; malformed
// UTF-8 counts as such a character (U+FFFD).
std::optional<char32_t> FindNonWindows1252(std::string_view utf8);

// Windows stores resource strings as UTF-16. Expects text that FindNonWindows1252 accepted.
std::u16string ToUtf16(std::string_view utf8);

// Win32 keeps resource names upper-cased; keywords of the script ignore case as well.
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
