/*
 * Checks that the resources linked into the program are complete and in the expected formats. Each
 * row of one table pairs a type and a name or number with a check, a function built from the
 * expected values; the test finds the resource's bytes and hands them to that check, which parses
 * them. The comparison of counts at the end makes the table the full list. A last test loads
 * pictures by name and sees that a failed load empties the bitmap.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "assets/FormItems.h"
#include "assets/PictureResource.h"
#include "tests/assets/VersionNode.h"
#include "w/core/WBuffer.h"
#include "w/media/WCursorImage.h"
#include "w/media/WDialogTemplate.h"
#include "w/media/WDib.h"
#include "w/media/WIconDirectory.h"
#include "w/media/WIconImage.h"
#include "w/media/WJpeg.h"
#include "w/media/WModule.h"
#include "w/media/WStyles.h"
#include "w/media/WWave.h"

namespace {

using Bytes = std::span<const std::uint8_t>;
using Check = std::function<void(Bytes)>;

Check Jpeg(bool progressive, int width, int height) {
    // The expected values are copied into the function, since it runs after this call has
    // returned. It returns nothing because ASSERT needs that: a failed one leaves only this check,
    // and the table goes on with the next row.
    return [=](Bytes bytes) {
        WBuffer buffer;
        buffer.SetData(bytes.data(), bytes.size());
        WJpeg jpeg;
        WJpegInfo info;
        ASSERT_TRUE(jpeg.ReadInfo(buffer, info));
        EXPECT_EQ(info.progressive, progressive);
        EXPECT_EQ(info.components, 3);
        WBitmap bitmap;
        ASSERT_TRUE(jpeg.Decode(buffer, bitmap));
        EXPECT_EQ(bitmap.GetWidth(), width);
        EXPECT_EQ(bitmap.GetHeight(), height);
    };
}

// The chunk ids of a RIFF file, read here without the parser under test.
std::vector<std::string> ChunkIds(Bytes b) {
    std::vector<std::string> ids;
    // Twelve bytes of RIFF, size and form type come before the first chunk. A chunk is a four-byte
    // id, a little-endian size, the data and, when the size is odd, one pad byte that the size
    // does not count: a 16-byte chunk at 12 is followed by one at 36, and a 5-byte chunk there by
    // one at 50. The eight bytes of id and size must fit; a size that points past the end just
    // stops the loop.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        ids.emplace_back(reinterpret_cast<const char*>(b.data() + at), 4);
        const std::size_t size = b[at + 4] | b[at + 5] << 8 | b[at + 6] << 16 |
                                 static_cast<std::size_t>(b[at + 7]) << 24;
        at += 8 + size + (size & 1);
    }
    return ids;
}

Check Wave(int rate, std::size_t samples) {
    return [=](Bytes bytes) {
        // Exactly these two, in this order: a further chunk, such as one with notes about the
        // recording, fails the check.
        EXPECT_EQ(ChunkIds(bytes), (std::vector<std::string>{"fmt ", "data"}));
        WWave wave;
        ASSERT_TRUE(ParseWave(bytes, wave));
        EXPECT_EQ(wave.rate, rate);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.samples.size(), samples);
    };
}

Check Cursor() {
    return [](Bytes bytes) {
        std::vector<WIconDirectoryEntry> entries;
        // 2 is the type of a cursor directory; the icon check passes 1. Both expect one image per
        // resource.
        ASSERT_TRUE(ParseIconDirectory(bytes, 2, entries));
        EXPECT_EQ(entries.size(), 1u);
        WCursorImage cursor;
        ASSERT_TRUE(ParseCursorImage(bytes, cursor));  // accepts 1-bit images only
        EXPECT_EQ(cursor.width, 32);
        EXPECT_EQ(cursor.height, 32);
        EXPECT_EQ(cursor.hotX, 0);
        EXPECT_EQ(cursor.hotY, 0);
    };
}

Check Icon() {
    return [](Bytes bytes) {
        std::vector<WIconDirectoryEntry> entries;
        ASSERT_TRUE(ParseIconDirectory(bytes, 1, entries));
        EXPECT_EQ(entries.size(), 1u);
        WIconImage icon;
        ASSERT_TRUE(ParseIconImage(bytes, 32, icon));
        EXPECT_EQ(icon.width, 32);
        EXPECT_EQ(icon.height, 32);
        EXPECT_EQ(icon.bitCount, 4);
        EXPECT_EQ(icon.colorCount, 16);
    };
}

Check Bitmap() {
    return [](Bytes bytes) {
        WDib dib;
        ASSERT_TRUE(dib.Parse(bytes));  // a packed DIB: the file header is gone
        EXPECT_EQ(dib.GetWidth(), 224);
        EXPECT_EQ(dib.GetHeight(), 99);
        EXPECT_EQ(dib.GetBitCount(), 1);
    };
}

// `items`: the item numbers the resource compiler listed for the template, which the
// parser must find in the bytes it wrote.
template <std::size_t N>
Check Dialog(const char* caption, int x, int y, int cx, int cy,
             const std::array<WTemplateItemKind, N>& items, bool visible) {
    // The copy includes the array behind the reference, so the check owns the list that it
    // compares later.
    return [=](Bytes bytes) {
        WDialogTemplate t;
        ASSERT_TRUE(ParseDialogTemplate(bytes, t));
        EXPECT_EQ(t.caption.ToUtf8(), caption);
        EXPECT_EQ((std::vector{t.x, t.y, t.cx, t.cy}), (std::vector{x, y, cx, cy}));
        // The build checks each control against what the compiler lists of its item.
        std::vector<std::string> compiled, listed;
        // An item becomes one text of id, class and style, so 7, Static and 0x50000000 read 7
        // Static 1342177280. Comparing the two lists covers number, order and contents in one
        // step, and a failure shows the item that differs.
        for (const WDialogItem& item : t.items)
            compiled.push_back(std::to_string(item.id) + " " + item.controlClass + " " +
                               std::to_string(item.style));
        for (const WTemplateItemKind& item : items)
            listed.push_back(std::to_string(item.id) + " " + std::string(item.controlClass) + " " +
                             std::to_string(item.style));
        EXPECT_EQ(compiled, listed);
        // Expected to be false for the start window alone: the splash runs over it while it is
        // still hidden.
        EXPECT_EQ((t.style & win32::WS_VISIBLE) != 0, visible);
        EXPECT_EQ(t.pointSize, 8);
        EXPECT_EQ(t.faceName, "MS Sans Serif");
    };
}

Check Version() {
    return [](Bytes bytes) {
        const VersionNode root = VersionNode::Read(bytes);
        ASSERT_TRUE(root.ok);
        EXPECT_EQ(root.Dword(2), 0x00010000u);  // file version 1.0.0.0
        EXPECT_EQ(root.Dword(3), 0u);
        EXPECT_EQ(root.Dword(4), 0x00010000u);  // product version 1.0.0.0
        const VersionNode* strings = root.Child("StringFileInfo");
        const VersionNode* table = strings ? strings->Child("040904b0") : nullptr;
        // Either step of the lookup may give null, so this has to stop the check before the table
        // is used.
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->Child("FileVersion"), nullptr);
        ASSERT_NE(table->Child("ProductVersion"), nullptr);
        EXPECT_EQ(table->Child("FileVersion")->Text(), "1.0");
        EXPECT_EQ(table->Child("ProductVersion")->Text(), "1.0");
        for (const char* name : {"ProductName", "CompanyName", "LegalCopyright"}) {
            EXPECT_EQ(table->Child(name), nullptr) << name;
        }
        const VersionNode* vars = root.Child("VarFileInfo");
        const VersionNode* translation = vars ? vars->Child("Translation") : nullptr;
        ASSERT_NE(translation, nullptr);
        EXPECT_EQ(translation->Dword(0), 0x04B00409u);  // US English, Unicode
    };
}

struct Resource {
    WResourceType type;
    const char* name;  // as the program asks for it; null for a numbered resource
    // Used only when name is null; a named row leaves it 0.
    int number;
    Check check;
};

TEST(ProgramResourcesTest, EveryResourceIsThereInItsFormat) {
    // A new resource needs a row here, or the count at the end fails, and a changed one needs its
    // new numbers, down to the sample count of a sound. The number 100 is a cursor, an icon and a
    // bitmap, which only the type keeps apart.
    const Resource resources[] = {
        {WResourceType::RCData, "H1", 0, Jpeg(true, 170, 200)},
        {WResourceType::RCData, "H2", 0, Jpeg(false, 119, 140)},
        {WResourceType::RCData, "H3", 0, Jpeg(false, 68, 80)},
        {WResourceType::RCData, "S1", 0, Jpeg(true, 135, 200)},
        {WResourceType::RCData, "S2", 0, Jpeg(false, 95, 140)},
        {WResourceType::RCData, "S3", 0, Jpeg(false, 54, 80)},
        {WResourceType::RCData, "ZUB", 0, Jpeg(false, 230, 75)},
        // Baseline: a progressive splash needs libjpeg's whole-picture buffer at the start.
        {WResourceType::RCData, "SPLASH", 0, Jpeg(false, 350, 400)},
        {WResourceType::Wave, "AHH", 0, Wave(22050, 14080)},
        {WResourceType::Wave, "AUA", 0, Wave(22050, 14976)},
        {WResourceType::Wave, "BUH", 0, Wave(22050, 14592)},
        {WResourceType::Wave, "BUMM", 0, Wave(22050, 15168)},
        {WResourceType::Wave, "FORT", 0, Wave(22050, 29440)},
        {WResourceType::Wave, "HALLO", 0, Wave(22050, 12032)},
        {WResourceType::Wave, "Hilfe1", 0, Wave(15000, 16935)},
        {WResourceType::Wave, "Hilfe2", 0, Wave(15000, 20941)},
        {WResourceType::Wave, "KUCK", 0, Wave(22050, 9728)},
        {WResourceType::Wave, "PENG", 0, Wave(22050, 9920)},
        {WResourceType::Wave, "WAFFE", 0, Wave(22050, 17856)},
        {WResourceType::GroupCursor, nullptr, 100, Cursor()},
        {WResourceType::GroupCursor, nullptr, 101, Cursor()},
        {WResourceType::GroupIcon, nullptr, 100, Icon()},
        {WResourceType::Bitmap, nullptr, 100, Bitmap()},
        {WResourceType::Dialog, "ID_Form1", 0,
         Dialog("Kobalwig | der Tolpo-Shooter", 63, 65, 359, 235, kobalwig_items::ID_FORM1, false)},
        {WResourceType::Dialog, "ID_Splash", 0,
         Dialog("", 111, 103, 182, 142, kobalwig_items::ID_SPLASH, true)},
        {WResourceType::Dialog, "ID_Spiel", 0,
         Dialog("", 155, 98, 256, 214, kobalwig_items::ID_SPIEL, true)},
        {WResourceType::Dialog, "ID_high", 0,
         Dialog("Kobalwig | Die Highscores", 147, 95, 207, 153, kobalwig_items::ID_HIGH, true)},
        {WResourceType::Dialog, "ID_eintrag", 0,
         Dialog("Kobalwig", 97, 114, 196, 25, kobalwig_items::ID_EINTRAG, true)},
        {WResourceType::Version, nullptr, 1, Version()},
    };
    const WModule& module = WModule::Program();
    for (const auto& r : resources) {
        SCOPED_TRACE(testing::Message()
                     << (r.name ? r.name : "#") << (r.name ? "" : std::to_string(r.number)));
        const Bytes bytes = r.name ? module.Find(r.type, r.name) : module.Find(r.type, r.number);
        // Unlike a failed assertion inside a check, this one ends the whole test, so the rows
        // after a missing resource are not looked at.
        ASSERT_FALSE(bytes.empty());
        r.check(bytes);
    }
    // Nothing more: every resource of the program is in the table above.
    EXPECT_EQ(module.GetDirectory().Entries().size(), std::size(resources));
}

TEST(PictureResourceTest, LoadsByNameAndLeavesUnknownNamesEmpty) {
    WBitmap bitmap;
    // Filled first, so that the empty bitmap further down proves that a failed load clears the old
    // picture.
    ASSERT_TRUE(LoadPictureResource("h3", bitmap));
    EXPECT_EQ(bitmap.GetWidth(), 68);
    EXPECT_EQ(bitmap.GetHeight(), 80);
    EXPECT_FALSE(LoadPictureResource("H4", bitmap));
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_FALSE(LoadPictureResource("ID_FORM1", bitmap));  // a dialog, not a picture
}

}  // namespace
