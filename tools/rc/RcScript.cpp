/*
 * Turns a script into a list of resources in one pass over its tokens. ScriptCompiler takes a
 * statement at a time: a name, a type, then a body that is either compiled from the tokens that
 * follow or read from a file and checked by Prepare. Results, dependencies and warnings collect in
 * the caller's RcOutput. Faults travel as RcError and become a message only in CompileScript, so
 * after such a failure the output still holds what was gathered before it.
 */
#include "tools/rc/RcScript.h"

#include <fstream>
#include <iterator>

#include "tools/rc/RcDialog.h"
#include "tools/rc/RcError.h"
#include "tools/rc/RcLexer.h"
#include "tools/rc/RcParser.h"
#include "tools/rc/RcText.h"
#include "tools/rc/RcVersion.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBitmap = 2, kDialog = 5, kRcData = 10, kGroupCursor = 12, kGroupIcon = 14,
              kVersion = 16;

bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Little-endian: the bytes 02 00 give 2. The caller must make sure that at + 1 is inside the
// vector.
std::uint16_t WordAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The checks that catch a file given under the wrong type, and the one change Windows
// makes: a bitmap resource is the .bmp without its file header.
void Prepare(int line, int type, const std::string& file, std::vector<std::uint8_t>& bytes) {
    if (type == kBitmap) {
        // 14 bytes of file header plus 12 for the smallest info header, so at least 12 bytes are
        // left after the erase.
        if (bytes.size() < 14 + 12 || bytes[0] != 'B' || bytes[1] != 'M') {
            throw RcError(line, "'" + file + "' is not a .bmp file");
        }
        bytes.erase(bytes.begin(), bytes.begin() + 14);
    } else if (type == kGroupCursor || type == kGroupIcon) {
        // Both formats open with three words: zero, the kind, and the number of images. The size
        // test comes first so that WordAt stays inside the bytes.
        const std::uint16_t kind = type == kGroupCursor ? 2 : 1;
        if (bytes.size() < 6 || WordAt(bytes, 0) != 0 || WordAt(bytes, 2) != kind ||
            WordAt(bytes, 4) == 0) {
            throw RcError(line, "'" + file + "' is not a " +
                                    (type == kGroupCursor ? ".cur" : ".ico") + " file");
        }
    }
}

class ScriptCompiler {
  public:
    ScriptCompiler(RcParser& parser, const fs::path& baseDir, const RcOptions& options,
                   RcOutput& output, const std::string& scriptName)
        : p_(parser), baseDir_(baseDir), options_(options), out_(output), script_(scriptName) {}

    void Run() {
        while (!p_.AtEnd())
            Statement();
    }

  private:
    void Statement() {
        // Tested first, because the word would otherwise be taken for a resource's name.
        if (p_.AcceptKeyword("LANGUAGE")) {
            p_.Word("language");
            p_.ExpectPunct(',');
            p_.Word("sublanguage");
            return;
        }
        // Kept now, as a dialog's body may span many lines and a duplicate is reported where its
        // statement starts.
        const int line = p_.Line();
        RcResource resource;
        ResourceName(resource);
        const RcToken& typeToken = p_.Peek();
        if (typeToken.kind != RcToken::Kind::Identifier)
            p_.Fail("expected a resource type");
        const std::string type = ToUpperAscii(p_.Next().text);
        SkipMemoryOptions();
        if (type == "DIALOGEX") {
            resource.typeNumber = kDialog;
            resource.bytes = CompileDialog(p_, resource.items);
        } else if (type == "VERSIONINFO") {
            resource.typeNumber = kVersion;
            resource.bytes = CompileVersion(p_);
        } else if (type == "DIALOG") {
            throw RcError(line, "only extended dialogs are supported: write DIALOGEX");
        } else {
            if (!FileType(type, resource)) {
                throw RcError(typeToken.line, "unknown resource type '" + typeToken.text + "'");
            }
            // A file left out has already made its warning, so there is nothing to add.
            if (!FileResource(resource))
                return;
        }
        Add(line, std::move(resource));
    }

    // Sets either the number or the name. An identifier that names a constant counts as a number:
    // with #define IDD_MAIN 101, IDD_MAIN gives number 101, and without it the name "IDD_MAIN". A
    // quoted string is taken as a name.
    void ResourceName(RcResource& resource) {
        const RcToken& token = p_.Peek();
        std::int64_t value = 0;
        if (token.kind == RcToken::Kind::Number ||
            (token.kind == RcToken::Kind::Identifier && p_.LookUp(token.text, value))) {
            const int line = token.line;
            // Reads the whole expression from its first token, so IDD_MAIN + 1 gives 102; the
            // value LookUp found is overwritten.
            value = p_.Number("resource number");
            if (value < 1 || value > 0xFFFF)
                throw RcError(line, "resource number out of range");
            resource.number = static_cast<int>(value);
        } else if (token.kind == RcToken::Kind::Identifier || token.kind == RcToken::Kind::String) {
            resource.name = ToUpperAscii(p_.Next().text);
        } else {
            p_.Fail("expected a resource name");
        }
    }

    // Each call takes one option and starts over, so options may come in any order and number.
    void SkipMemoryOptions() {
        for (const char* option :
             {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"}) {
            if (p_.AcceptKeyword(option))
                return SkipMemoryOptions();
        }
    }

    static bool FileType(const std::string& type, RcResource& resource) {
        if (type == "RCDATA")
            resource.typeNumber = kRcData;
        else if (type == "BITMAP")
            resource.typeNumber = kBitmap;
        else if (type == "CURSOR")
            resource.typeNumber = kGroupCursor;
        else if (type == "ICON")
            resource.typeNumber = kGroupIcon;
        else if (type == "WAVE")
            resource.typeName = "WAVE";
        else
            return false;
        return true;
    }

    // Reads the file of an RCDATA, WAVE, BITMAP, CURSOR or ICON statement; false when it
    // is missing and missing files may be left out.
    bool FileResource(RcResource& resource) {
        const int line = p_.Line();
        const std::string file = p_.ExpectString("a file name");
        const fs::path path = baseDir_ / fs::path(file);
        // Recorded before the read, so that a missing file is a dependency too and its arrival can
        // trigger a new build.
        out_.dependencies.push_back(path);
        if (!ReadFile(path, resource.bytes)) {
            // Only an absent file may be left out; one that exists but cannot be read is a fault
            // even with the option on.
            if (!fs::exists(path) && options_.allowMissingFiles) {
                out_.warnings.push_back(script_ + ":" + std::to_string(line) + ": '" + file +
                                        "' is missing; resource left out");
                return false;
            }
            throw RcError(line, "cannot read file '" + path.string() + "'");
        }
        Prepare(line, resource.typeNumber, file, resource.bytes);
        return true;
    }

    // A resource is identified by type and name together: ICON 1 and BITMAP 1 may both exist. The
    // language is not part of it, since LANGUAGE statements are dropped.
    void Add(int line, RcResource resource) {
        for (const auto& other : out_.resources) {
            if (other.typeNumber == resource.typeNumber && other.typeName == resource.typeName &&
                other.number == resource.number && other.name == resource.name) {
                throw RcError(line, "resource defined twice");
            }
        }
        out_.resources.push_back(std::move(resource));
    }

    RcParser& p_;
    fs::path baseDir_;
    const RcOptions& options_;
    RcOutput& out_;
    std::string script_;
};

}  // namespace

bool CompileScript(std::string_view text, const fs::path& scriptPath, const RcOptions& options,
                   RcOutput& output, std::string& error) {
    output = RcOutput{};
    try {
        RcLexer lexer(text);
        std::vector<RcToken> tokens = lexer.Tokenize();
        // The defines are complete only after Tokenize has run, so the order of these two lines
        // matters.
        RcParser parser(std::move(tokens), lexer.GetDefines());
        ScriptCompiler(parser, scriptPath.parent_path(), options, output, scriptPath.string())
            .Run();
    } catch (const RcError& e) {
        // Other exceptions, such as std::bad_alloc, pass through to the caller.
        error = scriptPath.string() + ":" + std::to_string(e.GetLine()) + ": " + e.what();
        return false;
    }
    return true;
}

bool CompileScriptFile(const fs::path& scriptPath, const RcOptions& options, RcOutput& output,
                       std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(scriptPath, bytes)) {
        error = scriptPath.string() + ": cannot read the script";
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    return CompileScript(text, scriptPath, options, output, error);
}
