/*
 * Looks resources up in a module built from the fixture data, by name, by number and by number
 * written as text, and checks what is found and what is not. Find reports a miss as an empty span,
 * so the tests need no separate error value. The last test asks the program's own module, which
 * holds no resources here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "tests/w/media/FixtureResources.h"
#include "w/media/WModule.h"

namespace {

struct Lookup {
    WResourceType type;
    std::string_view name;
    bool found;
};

TEST(WModuleTest, FindsNamesAndTypesWithoutRegardToCase) {
    const WModule module(FixtureResources());
    // A leading # turns the text into a number, so "#7" and "7" are different keys. 70000 does not
    // fit the 16 bits of a resource number and must not wrap round to 70000 - 65536 = 4464.
    // "BASELIN" shows that a prefix is not enough, and "wave" that a type given as text also
    // ignores case.
    const Lookup cases[] = {
        {WResourceType::RCData, "BASELINE", true},
        {WResourceType::RCData, "baseline", true},
        {WResourceType::RCData, "Progressive", true},
        {WResourceType::RCData, "PROGRESSIVE", true},
        {WResourceType::RCData, "#7", true},
        {WResourceType::RCData, "7", false},  // a name, not the number
        {WResourceType::RCData, "#70000", false},
        {WResourceType::RCData, "#", false},
        {WResourceType::RCData, "", false},
        {WResourceType::RCData, "BASELIN", false},
        {WResourceType::RCData, "Chirp", false},  // same name, other type
        {WResourceType::Wave, "chirp", true},
        {WResourceType(std::string_view("wave")), "CHIRP", true},
        {WResourceType::Dialog, "id_round", true},
        {WResourceType::Dialog, "ID_ROUND", true},
        {WResourceType::Dialog, "Empty", true},
        {WResourceType::GroupIcon, "ID_ROUND", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!module.Find(c.type, c.name).empty(), c.found)
            << "type " << c.type.GetNumber() << c.type.GetName() << ", name \"" << c.name << "\"";
    }
}

TEST(WModuleTest, NumberAndNumberTextFindTheSameBytes) {
    const WModule module(FixtureResources());
    const auto byNumber = module.Find(WResourceType::RCData, 7);
    const auto byText = module.Find(WResourceType::RCData, "#7");
    const auto byName = module.Find(WResourceType::RCData, "baseline");
    ASSERT_FALSE(byNumber.empty());
    // Equal addresses show that both spellings reach the same resource. The named one is a
    // separate entry, so only its contents are compared.
    EXPECT_EQ(byNumber.data(), byText.data());
    // Both statements name baseline.jpg: the bytes are the file's, unchanged.
    EXPECT_TRUE(std::equal(byNumber.begin(), byNumber.end(), byName.begin(), byName.end()));
    // Neither an unused number nor 0 may fall back to some other entry.
    EXPECT_TRUE(module.Find(WResourceType::RCData, 8).empty());
    EXPECT_TRUE(module.Find(WResourceType::RCData, 0).empty());
}

// The layer's tests carry no resources: the program module is then empty, not missing.
TEST(WModuleTest, ProgramModuleWithoutResourcesIsEmpty) {
    EXPECT_TRUE(WModule::Program().GetDirectory().Entries().empty());
    EXPECT_TRUE(WModule::Program().Find(WResourceType::Dialog, "ID_Form1").empty());
}

}  // namespace
