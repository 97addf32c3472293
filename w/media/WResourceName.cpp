/*
 * Compares names and reads the "#number" form, touching ASCII letters and digits only, whatever
 * the locale.
 */
#include "w/media/WResourceName.h"

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool ResourceNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

bool ParseResourceNumber(std::string_view name, int& number) {
    // At most five digits get through, so `value` stays within 99999 and cannot overflow; "#65536"
    // then fails the range check below.
    if (name.size() < 2 || name.size() > 6 || name[0] != '#')
        return false;
    int value = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > 0xFFFF)
        return false;
    number = value;
    return true;
}
