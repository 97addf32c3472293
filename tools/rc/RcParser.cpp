/*
 * Keeps a single position in the token list, which only moves forward, by way of Next. The Is
 * functions look without moving, the Accept functions move only on a match, and the Expect
 * functions throw when there is none. Numeric values pass from Short, Word or Dword through Ranged
 * to Number, which combines the results of Term. Style calls Term directly, because it has to
 * treat | and NOT itself.
 */
#include "tools/rc/RcParser.h"

#include <utility>

#include "tools/rc/RcError.h"
#include "tools/rc/RcText.h"
#include "w/media/WStyles.h"

namespace {

struct NamedValue {
    std::string_view name;
    std::int64_t value;
};

// The names of winver.h, winuser.h and winnt.h that scripts use beside the styles.
constexpr NamedValue kOtherNames[] = {
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDABORT", 3},
    {"IDRETRY", 4},
    {"IDIGNORE", 5},
    {"IDYES", 6},
    {"IDNO", 7},
    {"IDC_STATIC", -1},
    {"VS_VERSION_INFO", 1},
    {"VS_FFI_FILEFLAGSMASK", 0x3F},
    {"VS_FF_DEBUG", 0x01},
    {"VS_FF_PRERELEASE", 0x02},
    {"VS_FF_PATCHED", 0x04},
    {"VS_FF_PRIVATEBUILD", 0x08},
    {"VS_FF_INFOINFERRED", 0x10},
    {"VS_FF_SPECIALBUILD", 0x20},
    {"VOS_UNKNOWN", 0},
    {"VOS_DOS", 0x10000},
    {"VOS_NT", 0x40000},
    {"VOS__WINDOWS32", 0x4},
    {"VOS_DOS_WINDOWS32", 0x10004},
    {"VOS_NT_WINDOWS32", 0x40004},
    {"VFT_UNKNOWN", 0},
    {"VFT_APP", 1},
    {"VFT_DLL", 2},
    {"VFT2_UNKNOWN", 0},
    {"LANG_NEUTRAL", 0},
    {"LANG_GERMAN", 0x07},
    {"LANG_ENGLISH", 0x09},
    {"SUBLANG_NEUTRAL", 0},
    {"SUBLANG_DEFAULT", 1},
    {"SUBLANG_ENGLISH_US", 1},
    {"SUBLANG_GERMAN", 1},
};

}  // namespace

RcParser::RcParser(std::vector<RcToken> tokens, std::map<std::string, std::int64_t> defines)
    : tokens_(std::move(tokens)), defines_(std::move(defines)) {}

// The End token is never passed, so Peek stays valid however often this is called.
const RcToken& RcParser::Next() {
    const RcToken& token = tokens_[pos_];
    if (token.kind != RcToken::Kind::End)
        ++pos_;
    return token;
}

void RcParser::Fail(const std::string& message) const {
    throw RcError(Line(), message);
}

bool RcParser::IsPunct(char c) const {
    return Peek().kind == RcToken::Kind::Punct && Peek().text[0] == c;
}

bool RcParser::AcceptPunct(char c) {
    if (!IsPunct(c))
        return false;
    Next();
    return true;
}

void RcParser::ExpectPunct(char c) {
    if (!AcceptPunct(c)) {
        Fail(std::string("expected '") + c + "'" +
             (AtEnd() ? " at the end of the file" : " before '" + Peek().text + "'"));
    }
}

bool RcParser::IsKeyword(std::string_view keyword) const {
    return Peek().kind == RcToken::Kind::Identifier && EqualsIgnoreCase(Peek().text, keyword);
}

bool RcParser::AcceptKeyword(std::string_view keyword) {
    if (!IsKeyword(keyword))
        return false;
    Next();
    return true;
}

void RcParser::ExpectBlockOpen() {
    if (!AcceptKeyword("BEGIN") && !AcceptPunct('{'))
        Fail("expected BEGIN");
}

// Failing at the end of the file also ends the callers' loops, which run until the block closes.
bool RcParser::AcceptBlockClose() {
    if (AtEnd())
        Fail("missing END");
    return AcceptKeyword("END") || AcceptPunct('}');
}

std::string RcParser::ExpectString(std::string_view what) {
    if (Peek().kind != RcToken::Kind::String)
        Fail("expected " + std::string(what) + " in quotes");
    return Next().text;
}

std::string RcParser::ExpectIdentifier(std::string_view what) {
    if (Peek().kind != RcToken::Kind::Identifier)
        Fail("expected " + std::string(what));
    return Next().text;
}

// The script's own defines are searched first, so they can override a built-in name. Unlike
// keywords, constants must match in case.
bool RcParser::LookUp(std::string_view name, std::int64_t& value) const {
    if (const auto it = defines_.find(std::string(name)); it != defines_.end()) {
        value = it->second;
        return true;
    }
    for (const auto& style : win32::kStyleNames) {
        if (style.name == name) {
            value = style.value;
            return true;
        }
    }
    for (const auto& other : kOtherNames) {
        if (other.name == name) {
            value = other.value;
            return true;
        }
    }
    return false;
}

std::int64_t RcParser::Term(std::string_view what) {
    // The sign applies to the next term alone: -1 + 3 is 2.
    if (AcceptPunct('-'))
        return -Term(what);
    if (AcceptPunct('~'))
        return ~Term(what) & 0xFFFFFFFF;
    if (AcceptPunct('(')) {
        const std::int64_t value = Number(what);
        ExpectPunct(')');
        return value;
    }
    const RcToken& token = Peek();
    if (token.kind == RcToken::Kind::Number)
        return Next().number;
    if (token.kind == RcToken::Kind::Identifier) {
        std::int64_t value = 0;
        // The name is looked up before the token is consumed, so that Fail still reports the
        // constant's own line.
        if (!LookUp(token.text, value))
            Fail("unknown constant '" + token.text + "'");
        Next();
        return value;
    }
    Fail("expected " + std::string(what) +
         (AtEnd() ? " at the end of the file" : " before '" + token.text + "'"));
}

// Operators apply strictly from left to right with equal rank: 1 | 1 + 1 is 2 here, where C would
// give 3. Parentheses change the order.
std::int64_t RcParser::Number(std::string_view what) {
    std::int64_t value = Term(what);
    for (;;) {
        if (AcceptPunct('|')) {
            // Both sides are cut to 32 bits, so a negative operand turns into a large positive
            // one: -1 | 0 is 4294967295, which Short then rejects.
            value = (value & 0xFFFFFFFF) | (Term(what) & 0xFFFFFFFF);
        } else if (AcceptPunct('+')) {
            value += Term(what);
        } else if (AcceptPunct('-')) {
            value -= Term(what);
        } else {
            return value;
        }
    }
}

std::int64_t RcParser::Ranged(std::string_view what, std::int64_t low, std::int64_t high) {
    // Taken before Number moves on, since the next token may be on a later line.
    const int line = Line();
    const std::int64_t value = Number(what);
    if (value < low || value > high) {
        throw RcError(line, std::string(what) + " " + std::to_string(value) + " is out of range");
    }
    return value;
}

std::int16_t RcParser::Short(std::string_view what) {
    return static_cast<std::int16_t>(Ranged(what, -32768, 32767));
}

// Negative values are accepted and wrap, so -1 becomes 0xFFFF.
std::uint16_t RcParser::Word(std::string_view what) {
    return static_cast<std::uint16_t>(Ranged(what, -32768, 65535) & 0xFFFF);
}

// Wraps in the same way: IDC_STATIC, which is -1, becomes 0xFFFFFFFF.
std::uint32_t RcParser::Dword(std::string_view what) {
    return static_cast<std::uint32_t>(Ranged(what, INT32_MIN, UINT32_MAX) & 0xFFFFFFFF);
}

std::uint32_t RcParser::Style(std::uint32_t defaults) {
    std::uint32_t style = defaults;
    do {
        // NOT covers one term, and terms apply in order. From WS_CHILD | WS_VISIBLE (0x50000000),
        // NOT WS_VISIBLE leaves 0x40000000, and naming WS_VISIBLE afterwards would set it again.
        const bool remove = AcceptKeyword("NOT");
        const int line = Line();
        const std::int64_t term = Term("a style");
        if (term < INT32_MIN || term > UINT32_MAX)
            throw RcError(line, "style is out of range");
        const auto bits = static_cast<std::uint32_t>(term & 0xFFFFFFFF);
        style = remove ? (style & ~bits) : (style | bits);
    } while (AcceptPunct('|'));
    return style;
}
