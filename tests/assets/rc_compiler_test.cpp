/*
 * Compiles small resource scripts from memory and checks what the compiler reports, stores and
 * lists. A test first writes the files its script names into a directory of its own, then calls
 * Compile, which fills the output and the error text, and then looks up resources and compares
 * their contents. Two writers are checked on their text: the header that lists dialog items and
 * the dependency file for make.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/assets/VersionNode.h"
#include "tools/rc/RcScript.h"
#include "tools/rc/RcSourceWriter.h"

namespace {

namespace fs = std::filesystem;

// A directory with the files that a script names, removed after the test.
class ScriptDirectory : public testing::Test {
  protected:
    ScriptDirectory() {
        dir_ = fs::temp_directory_path() /
               ("kobalwig_rc_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // What an aborted run left there goes first, or a file meant to be missing might exist.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ScriptDirectory() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // The script is passed as text, and test.rc is never written: its path gives the messages
    // their prefix, and the files that the script names lie beside it.
    bool Compile(const std::string& script, RcOptions options = {}) {
        return CompileScript(script, dir_ / "test.rc", options, output_, error_);
    }

    // All three must match, and what a resource does not use is empty or 0: a numbered one has no
    // name, a named one the number 0. The pointer leads into output_, so it must not be kept
    // across another Compile.
    const RcResource* Find(int type, const std::string& name, int number = 0) const {
        for (const auto& r : output_.resources) {
            if (r.typeNumber == type && r.name == name && r.number == number)
                return &r;
        }
        return nullptr;
    }

    fs::path dir_;
    RcOutput output_;
    std::string error_;
};

struct Fault {
    const char* script;
    const char* message;  // what follows "test.rc:"
};

TEST_F(ScriptDirectory, FaultsStopWithLineAndMessage) {
    // It exists and is not short, so the bitmap and cursor rows below fail on what it contains. As
    // RCDATA the same bytes are accepted, which lets the duplicate row reach its second line.
    Write("not.bmp", "GIF89a and more than twenty-six bytes of it");
    const Fault faults[] = {
        {"A RCDATA \"missing.jpg\"", "1: cannot read file"},
        {"\n\nA SOUND \"x.wav\"", "3: unknown resource type 'SOUND'"},
        {"D DIALOGEX 0, 0, 1, 1\nSTYLE WS_POPUP | WS_POPPUP\nBEGIN\nEND",
         "2: unknown constant 'WS_POPPUP'"},
        {"D DIALOGEX 0, 0, 1, 1\nCAPTION \"Ω\"\nBEGIN\nEND",
         "2: character U+03A9 in string is not in Windows-1252"},
        {"D DIALOGEX 0, 0, 1, 1\nBEGIN\n  BUTTON \"x\", 1, 0, 0, 1, 1\nEND",
         "3: unknown control statement 'BUTTON'"},
        {"D DIALOGEX 0, 0, 1, 1\nBEGIN\n  CONTROL \"\", 1, \"SysListView32\", 0, 0, 0, 1, 1\nEND",
         "3: unknown control class \"SysListView32\""},
        {"D DIALOGEX 0, 0, 1, 1\nBEGIN\n  LTEXT \"x\", 1, 0, 0, 1, 40000\nEND",
         "3: height 40000 is out of range"},
        {"D DIALOGEX 0, 0, 1, 1\nBEGIN\n  LTEXT \"x\", 1, 0, 0, 1\nEND", "4: expected ','"},
        {"D DIALOGEX 0, 0, 1, 1\nBEGIN\n  LTEXT \"x\", 1, 0, 0, 1, 1\n", "4: missing END"},
        {"D DIALOGEX 0, 0, 1, 1\nCAPTION \"open\nBEGIN\nEND", "2: string is not closed"},
        {"// fine\n/* not\nclosed", "2: comment is not closed"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\nEND", "1: only extended dialogs are supported"},
        {"#if 1\n#endif", "1: unsupported preprocessor directive '#if'"},
        {"D DIALOGEX 0, 0, 12ab, 1", "1: bad number '12ab'"},
        {"X RCDATA \"not.bmp\"\nx RCDATA \"not.bmp\"", "2: resource defined twice"},
        {"100 BITMAP \"not.bmp\"", "1: 'not.bmp' is not a .bmp file"},
        {"100 CURSOR \"not.bmp\"", "1: 'not.bmp' is not a .cur file"},
        {"V VERSIONINFO\nFILEVERSION 1, 0\nFILEDATE 0\nBEGIN\nEND",
         "3: unknown version statement 'FILEDATE'"},
    };
    for (const auto& fault : faults) {
        EXPECT_FALSE(Compile(fault.script)) << fault.script;
        // Searching backwards from position 0 tests only the start, so a message may go on after
        // the listed text.
        const std::string prefix = (dir_ / "test.rc").string() + ":";
        EXPECT_EQ(error_.rfind(prefix + fault.message, 0), 0u) << error_;
    }
}

TEST_F(ScriptDirectory, FileResourcesKeepTheirBytesExceptTheBitmapFileHeader) {
    // A 40-byte info header: its own size, 0x28, in four little-endian bytes, then 36 bytes of
    // filling. The string is given a length because the literal holds zeros.
    const std::string dib = std::string("\x28\0\0\0", 4) + std::string(36, '\x01');
    // The file header is BM and 12 more bytes. The compiler must cut these 14, so 40 of the 54
    // bytes remain.
    Write("b.bmp", "BM" + std::string(12, '\x07') + dib);
    const std::string cur = std::string("\0\0\2\0\1\0", 6) + "cursor image";
    Write("c.cur", cur);
    Write("i.ico", std::string("\0\0\1\0\1\0", 6) + "icon image");
    Write("d.bin", "raw");
    ASSERT_TRUE(
        Compile("#define ID_LOGO 0x64\n"
                "ID_LOGO BITMAP \"b.bmp\"\n"
                "101 CURSOR MOVEABLE PURE \"c.cur\"\n"
                "100 ICON \"i.ico\"\n"
                "Mixed_Case RCDATA \"d.bin\"\n"
                "Hilfe1 WAVE \"d.bin\"\n"))
        << error_;
    ASSERT_EQ(output_.resources.size(), 5u);
    // The type numbers are those of Win32: 2 bitmap, 10 raw data, 12 cursor group, 14 icon group.
    // WAVE has none, so it is stored under type 0 with its name.
    const RcResource* bitmap = Find(2, "", 100);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(std::string(bitmap->bytes.begin(), bitmap->bytes.end()), dib);
    ASSERT_NE(Find(12, "", 101), nullptr);
    EXPECT_EQ(Find(12, "", 101)->bytes.size(), cur.size());
    ASSERT_NE(Find(14, "", 100), nullptr);
    ASSERT_NE(Find(10, "MIXED_CASE"), nullptr);
    const RcResource* wave = Find(0, "HILFE1");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->typeName, "WAVE");
    EXPECT_EQ(output_.dependencies.size(), 5u);
}

TEST_F(ScriptDirectory, MissingFilesMayBeLeftOutWithAWarning) {
    Write("here.bin", "x");
    RcOptions options;
    // Without this option the missing file would be a fault, as in the first row of the fault
    // table.
    options.allowMissingFiles = true;
    ASSERT_TRUE(Compile("A RCDATA \"here.bin\"\nB RCDATA \"gone.bin\"\n", options)) << error_;
    ASSERT_EQ(output_.resources.size(), 1u);
    ASSERT_EQ(output_.warnings.size(), 1u);
    EXPECT_NE(output_.warnings[0].find("test.rc:2: 'gone.bin' is missing"), std::string::npos);
    // The missing file stays a dependency, so that its arrival rebuilds the resources.
    EXPECT_EQ(output_.dependencies.back(), dir_ / "gone.bin");
}

TEST_F(ScriptDirectory, VersionBlockHasWin32Layout) {
    ASSERT_TRUE(
        Compile("VS_VERSION_INFO VERSIONINFO\n"
                "FILEVERSION 1, 2, 3, 4\nPRODUCTVERSION 5, 6\n"
                "FILEOS VOS_NT_WINDOWS32\nFILETYPE VFT_APP\n"
                "BEGIN\n"
                "  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904b0\"\n    BEGIN\n"
                "      VALUE \"FileVersion\", \"1.0\"\n      VALUE \"Comments\", \"odd\"\n"
                "    END\n  END\n"
                "  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1200\n"
                "  END\n"
                "END\n"))
        << error_;
    const RcResource* version = Find(16, "", 1);
    ASSERT_NE(version, nullptr);
    const VersionNode root = VersionNode::Read(version->bytes);
    ASSERT_TRUE(root.ok);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.valueLength, 52);
    EXPECT_EQ(root.Dword(0), 0xFEEF04BDu);
    // Two version parts share a word, the earlier one in the high half: 1, 2 gives 0x00010002.
    // PRODUCTVERSION names only two parts, so the word for the other two must be 0.
    EXPECT_EQ(root.Dword(2), 0x00010002u);
    EXPECT_EQ(root.Dword(3), 0x00030004u);
    EXPECT_EQ(root.Dword(4), 0x00050006u);
    EXPECT_EQ(root.Dword(5), 0u);
    EXPECT_EQ(root.Dword(8), 0x40004u);
    EXPECT_EQ(root.Dword(9), 1u);
    ASSERT_EQ(root.children.size(), 2u);
    const VersionNode* table =
        root.Child("StringFileInfo") ? root.Child("StringFileInfo")->Child("040904b0") : nullptr;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->children.size(), 2u);
    EXPECT_EQ(table->Child("FileVersion")->Text(), "1.0");
    EXPECT_EQ(table->Child("FileVersion")->valueLength, 4);  // characters with the zero
    EXPECT_EQ(table->Child("FileVersion")->type, 1);
    EXPECT_EQ(table->Child("Comments")->Text(), "odd");
    const VersionNode* translation =
        root.Child("VarFileInfo") ? root.Child("VarFileInfo")->Child("Translation") : nullptr;
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation->type, 0);
    // A binary value is counted in bytes, not characters: two 16-bit words make 4. The first,
    // 0x409, lies in the low half and 1200, which is 0x4B0, in the high half.
    EXPECT_EQ(translation->valueLength, 4);
    EXPECT_EQ(translation->Dword(0), 0x04B00409u);
    EXPECT_EQ(version->bytes.size() % 4, 0u);
}

// The forms' compile-time check reads these numbers: each named dialog's items, in
// template order, and nothing for a dialog known by number only.
TEST_F(ScriptDirectory, TheItemsHeaderListsEachDialogsItemsWithClassAndStyle) {
    ASSERT_TRUE(
        Compile("ID_A DIALOGEX 0, 0, 10, 10\nBEGIN\n"
                "    CONTROL \"x\", 7, \"Static\", 0, 0, 0, 1, 1\n"
                "    CONTROL \"y\", 103, \"button\", BS_AUTOCHECKBOX | NOT WS_VISIBLE, 0, 0, 1, 1\n"
                "END\n"
                "ID_EMPTY DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n"
                "5 DIALOGEX 0, 0, 10, 10\nBEGIN\n"
                "    CONTROL \"z\", 9, \"Static\", 0, 0, 0, 1, 1\n"
                "END\n"))
        << error_;
    const std::string header = WriteItemsHeader(output_.resources, "test.rc");
    // The class as the layer names it, whatever the script's spelling; the style with
    // rc's defaults for a control.
    EXPECT_NE(header.find("inline constexpr std::array<WTemplateItemKind, 2> ID_A = {{\n"
                          "    {7, \"Static\", 0x50000000},\n"
                          "    {103, \"Button\", 0x40000003}}};"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("inline constexpr std::array<WTemplateItemKind, 0> ID_EMPTY = {{}};"),
              std::string::npos)
        << header;
    // Item 9 belongs to the dialog numbered 5, which must not be listed. The search covers the
    // whole header, so the ids and styles of the other dialogs must stay without the digit 9.
    EXPECT_EQ(header.find("9"), std::string::npos) << header;
}

TEST(RcSourceWriterTest, DepfileEscapesWhatMakeWouldSplit) {
    // Make splits names at a space, starts a comment at # and expands $, so the first two get a
    // backslash and the dollar is doubled.
    const std::string depfile =
        WriteDepfile("out dir/res.cpp", {"/a b/k.rc", "/c/d#e.jpg", "/f/$g.wav"});
    EXPECT_EQ(depfile,
              "out\\ dir/res.cpp: \\\n  /a\\ b/k.rc \\\n  /c/d\\#e.jpg \\\n  /f/$$g.wav\n");
}

}  // namespace
