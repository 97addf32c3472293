/*
 * Parses a VERSIONINFO statement and writes its binary form in the same pass. The fixed statements
 * before BEGIN are gathered in a FixedInfo, because they may come in any order while the binary
 * has a set one. After that the nested blocks are written as they are read. OpenNode and CloseNode
 * bracket each node: the first leaves its length at 0, and the second fills it in once the content
 * is known, so they must be paired and properly nested.
 */
#include "tools/rc/RcVersion.h"

#include <array>
#include <string>

#include "tools/rc/RcBinaryWriter.h"
#include "tools/rc/RcParser.h"
#include "tools/rc/RcText.h"

namespace {

struct FixedInfo {
    std::array<std::uint32_t, 2> fileVersion{}, productVersion{};
    std::uint32_t flagsMask = 0, flags = 0, os = 0, type = 0, subtype = 0;
};

// FILEVERSION 1,0,0,0 packs two 16-bit parts into each DWORD, most significant first.
std::array<std::uint32_t, 2> ParseVersion(RcParser& p) {
    // Parts left out stay 0: 1,2 gives 0x00010002 and 0, and 1,2,3,4 gives 0x00010002 and
    // 0x00030004.
    std::array<std::uint16_t, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = p.Word("version part");
        if (i + 1 < parts.size() && !p.AcceptPunct(','))
            break;
    }
    return {static_cast<std::uint32_t>(parts[0]) << 16 | parts[1],
            static_cast<std::uint32_t>(parts[2]) << 16 | parts[3]};
}

FixedInfo ParseFixedInfo(RcParser& p) {
    FixedInfo info;
    // Stops in front of the block's opening without consuming it; CompileVersion does that. A
    // statement given twice keeps the later value, and one left out stays 0.
    while (!p.IsKeyword("BEGIN") && !p.IsPunct('{')) {
        if (p.AtEnd())
            p.Fail("missing BEGIN");
        if (p.AcceptKeyword("FILEVERSION")) {
            info.fileVersion = ParseVersion(p);
        } else if (p.AcceptKeyword("PRODUCTVERSION")) {
            info.productVersion = ParseVersion(p);
        } else if (p.AcceptKeyword("FILEFLAGSMASK")) {
            info.flagsMask = p.Dword("flags mask");
        } else if (p.AcceptKeyword("FILEFLAGS")) {
            info.flags = p.Dword("flags");
        } else if (p.AcceptKeyword("FILEOS")) {
            info.os = p.Dword("operating system");
        } else if (p.AcceptKeyword("FILETYPE")) {
            info.type = p.Dword("file type");
        } else if (p.AcceptKeyword("FILESUBTYPE")) {
            info.subtype = p.Dword("file subtype");
        } else {
            p.Fail("unknown version statement '" + p.Peek().text + "'");
        }
    }
    return info;
}

// Opens a node: wLength (patched by CloseNode), wValueLength, wType and the key.
std::size_t OpenNode(RcBinaryWriter& w, std::uint16_t valueLength, std::uint16_t type,
                     const std::string& key) {
    // Aligning before `start` is taken keeps this padding out of the node's own length, though it
    // counts in the parent's. The second alignment, after the key, puts the value on a DWORD
    // boundary. For the root, 6 bytes of header and 32 of "VS_VERSION_INFO" with its terminator
    // make 38, so the fixed info starts at 40.
    w.Align4();
    const std::size_t start = w.Size();
    w.Word(0);
    w.Word(valueLength);
    w.Word(type);
    w.String(ToUtf16(key));
    w.Align4();
    return start;
}

void CloseNode(RcParser& p, RcBinaryWriter& w, std::size_t start) {
    // The length field has 16 bits. This test also catches values too long for the narrowed
    // wValueLength, since their node is larger still.
    if (w.Size() - start > 0xFFFF)
        p.Fail("version block is too large");
    w.PatchWord(start, static_cast<std::uint16_t>(w.Size() - start));
}

void WriteValue(RcParser& p, RcBinaryWriter& w) {
    const std::string key = p.ExpectString("the value's name");
    p.ExpectPunct(',');
    // The first token decides the form. Text has type 1 and a length in UTF-16 units with the
    // terminator, so "1.0" counts 4; numbers have type 0 and a length in bytes.
    if (p.Peek().kind == RcToken::Kind::String) {
        const std::u16string text = ToUtf16(p.Next().text);
        const std::size_t start = OpenNode(w, static_cast<std::uint16_t>(text.size() + 1), 1, key);
        w.String(text);
        CloseNode(p, w, start);
        return;
    }
    // Collected apart, because OpenNode needs the length before the data is written. Two plain
    // numbers, as in 0x409, 1252, make 4 bytes; an L suffix makes a number a DWORD.
    RcBinaryWriter data;
    do {
        const bool isLong = p.Peek().isLong;
        if (isLong) {
            data.Dword(p.Dword("value"));
        } else {
            data.Word(p.Word("value"));
        }
    } while (p.AcceptPunct(','));
    const std::size_t start = OpenNode(w, static_cast<std::uint16_t>(data.Size()), 0, key);
    w.Bytes(data.Take());
    CloseNode(p, w, start);
}

// Calls itself for inner blocks. The node has no value of its own, only children, and its length
// covers all of them.
void WriteBlock(RcParser& p, RcBinaryWriter& w) {
    const std::size_t start = OpenNode(w, 0, 1, p.ExpectString("the block's name"));
    p.ExpectBlockOpen();
    while (!p.AcceptBlockClose()) {
        if (p.AcceptKeyword("BLOCK")) {
            WriteBlock(p, w);
        } else if (p.AcceptKeyword("VALUE")) {
            WriteValue(p, w);
        } else {
            p.Fail("expected BLOCK or VALUE, not '" + p.Peek().text + "'");
        }
    }
    CloseNode(p, w, start);
}

// The order and the count of these DWORDs are the layout of VS_FIXEDFILEINFO, and kFixedInfoSize
// must match them: 13 DWORDs, 52 bytes.
void WriteFixedInfo(RcBinaryWriter& w, const FixedInfo& info) {
    w.Dword(0xFEEF04BD);  // signature
    w.Dword(0x00010000);  // structure version 1.0
    w.Dword(info.fileVersion[0]);
    w.Dword(info.fileVersion[1]);
    w.Dword(info.productVersion[0]);
    w.Dword(info.productVersion[1]);
    w.Dword(info.flagsMask);
    w.Dword(info.flags);
    w.Dword(info.os);
    w.Dword(info.type);
    w.Dword(info.subtype);
    w.Dword(0);  // file date, never set by rc
    w.Dword(0);
}

constexpr std::uint16_t kFixedInfoSize = 13 * 4;

}  // namespace

std::vector<std::uint8_t> CompileVersion(RcParser& p) {
    const FixedInfo info = ParseFixedInfo(p);
    RcBinaryWriter w;
    const std::size_t start = OpenNode(w, kFixedInfoSize, 0, "VS_VERSION_INFO");
    WriteFixedInfo(w, info);
    p.ExpectBlockOpen();
    while (!p.AcceptBlockClose()) {
        if (!p.AcceptKeyword("BLOCK"))
            p.Fail("expected BLOCK, not '" + p.Peek().text + "'");
        WriteBlock(p, w);
    }
    CloseNode(p, w, start);
    return w.Take();
}
