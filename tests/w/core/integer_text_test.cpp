/*
 * Feeds texts to ReadInteger and compares the numbers it takes from their beginnings. Leading
 * white space and one sign are accepted, reading stops at the first byte that is no digit, and a
 * text without a number gives 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "w/core/WIntegerText.h"

namespace {
struct IntegerCase {
    std::string text;
    int value;
};

TEST(ReadInteger, ReadsTheNumberATextBeginsWith) {
    const IntegerCase cases[] = {
        {" 45abc", 45},
        {"+60", 60},
        {"-40", -40},
        {"100 punkte", 100},
        {"150 punkte ", 150},
        {"007", 7},
        {"12-3", 12},
        {"1e5", 1},
        {"-0", 0},
        {"\t\n\v\f\r 9", 9},
        {"abc", 0},
        {"", 0},
        {"  -", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"\xA0"
         "5",
         0},  // a no-break space is not white space
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {std::string(1000, '9') + " punkte", INT_MAX},
        {"-" + std::string(1000, '9'), INT_MIN},
        {std::string(1000, '0') + "42", 42},
    };
    for (const auto& c : cases) {
        // Shows at most 20 characters, since some rows are over 1000 long.
        EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text.substr(0, 20) << '"';
    }
}
}  // namespace
