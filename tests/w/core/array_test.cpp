/*
 * Checks that a WArray keeps its values in index order while it grows and shrinks, and that a
 * debug build dies on an index equal to the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "w/core/WArray.h"

namespace {
TEST(WArray, HoldsTheValuesInOrder) {
    WArray<int> numbers;
    numbers.SetCount(3);
    EXPECT_EQ(numbers.GetCount(), 3u);
    // Elements gained by growing must read as zero.
    EXPECT_EQ(numbers[2], 0);
    numbers[0] = 7;
    numbers.Add(9);
    const WArray<int>& view = numbers;
    EXPECT_EQ(std::vector<int>(view.begin(), view.end()), (std::vector<int>{7, 0, 0, 9}));
    numbers.SetCount(1);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), std::vector<int>{7});
}

TEST(WArrayDeathTest, IndexOutsideTheArrayIsAProgrammingError) {
    WArray<int> numbers;
    numbers.SetCount(9);
    EXPECT_DEBUG_DEATH(numbers[9] = 1, "");
}
}  // namespace
