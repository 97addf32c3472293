/*
 * Reads one DIALOGEX statement into a Dialog in memory and then writes that out as template bytes.
 * Two passes are needed because the header holds the item count ahead of the items. CompileDialog
 * drives both: geometry and help id, the statements before the block, the items inside it, then
 * Write. CONTROL and the short statements end in the same Item, so the writer knows nothing of
 * keywords. The parse functions advance one shared RcParser, so the order of their calls is the
 * grammar they accept.
 */
#include "tools/rc/RcDialog.h"

#include <string>
#include <string_view>

#include "tools/rc/RcBinaryWriter.h"
#include "tools/rc/RcParser.h"
#include "tools/rc/RcText.h"
#include "w/media/WStyles.h"

namespace {

using namespace win32;

struct ControlClass {
    std::string_view name;
    std::uint16_t atom;  // Win32's atom for the predefined classes, 0 for the rest
};

// Items keep pointers into this table, which works because it has static storage. A class used in
// kShortForms needs a row here too, or FindClass fails on it.
constexpr ControlClass kClasses[] = {
    {"Button", 0x0080},     {"Edit", 0x0081},         {"Static", 0x0082},
    {"msctls_updown32", 0}, {"msctls_trackbar32", 0},
};

// The short statements: a fixed class and rc's default style for each.
struct ShortForm {
    std::string_view keyword;
    std::string_view className;
    std::uint32_t defaults;
    bool hasText;
};

constexpr ShortForm kShortForms[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", "Button", BS_GROUPBOX, true},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
};

// Every control is a visible child unless its style says NOT.
constexpr std::uint32_t kItemDefaults = WS_CHILD | WS_VISIBLE;

struct Geometry {
    std::int16_t x, y, cx, cy;
};

// Leaves a comma after the fourth number alone, so that each caller decides what may come next.
Geometry ParseGeometry(RcParser& p) {
    Geometry g{};
    g.x = p.Short("x");
    p.ExpectPunct(',');
    g.y = p.Short("y");
    p.ExpectPunct(',');
    g.cx = p.Short("width");
    p.ExpectPunct(',');
    g.cy = p.Short("height");
    return g;
}

const ControlClass& FindClass(RcParser& p, const std::string& name) {
    for (const auto& c : kClasses) {
        if (EqualsIgnoreCase(c.name, name))
            return c;
    }
    p.Fail("unknown control class \"" + name + "\"");
}

struct Item {
    std::string text;
    std::uint32_t id = 0;
    // Both item parsers set this before they return; WriteItem and CompileDialog dereference it
    // without a test.
    const ControlClass* controlClass = nullptr;
    std::uint32_t style = 0, exStyle = 0, helpId = 0;
    Geometry geometry{};
};

// The optional tail of an item: [, exstyle [, helpid]].
void ParseExtendedTail(RcParser& p, Item& item) {
    if (!p.AcceptPunct(','))
        return;
    item.exStyle = p.Style(0);
    if (p.AcceptPunct(','))
        item.helpId = p.Dword("help id");
}

Item ParseControl(RcParser& p) {
    Item item;
    item.text = p.ExpectString("the control's text");
    p.ExpectPunct(',');
    item.id = p.Dword("control id");
    p.ExpectPunct(',');
    item.controlClass = &FindClass(p, p.ExpectString("the control class"));
    p.ExpectPunct(',');
    // NOT can take away default bits: WS_CHILD | WS_VISIBLE is 0x50000000, and NOT WS_VISIBLE
    // leaves 0x40000000.
    item.style = p.Style(kItemDefaults);
    p.ExpectPunct(',');
    item.geometry = ParseGeometry(p);
    ParseExtendedTail(p, item);
    return item;
}

Item ParseShortForm(RcParser& p, const ShortForm& form) {
    Item item;
    if (form.hasText) {
        item.text = p.ExpectString("the control's text");
        p.ExpectPunct(',');
    }
    item.id = p.Dword("control id");
    p.ExpectPunct(',');
    item.controlClass = &FindClass(p, std::string(form.className));
    item.geometry = ParseGeometry(p);
    // Set before the optional style is read, so a statement without one keeps the defaults. A
    // given style builds on them: PUSHBUTTON starts at 0x50010000, and NOT WS_TABSTOP makes that
    // 0x50000000.
    item.style = kItemDefaults | form.defaults;
    if (p.AcceptPunct(',')) {
        item.style = p.Style(item.style);
        ParseExtendedTail(p, item);
    }
    return item;
}

// AcceptKeyword takes the keyword off the stream when it matches, so the chosen parser starts at
// the first operand. When nothing matches, the token is still there for the message.
Item ParseItem(RcParser& p) {
    if (p.AcceptKeyword("CONTROL"))
        return ParseControl(p);
    for (const auto& form : kShortForms) {
        if (p.AcceptKeyword(form.keyword))
            return ParseShortForm(p, form);
    }
    p.Fail("unknown control statement '" + p.Peek().text + "'");
}

struct Dialog {
    Geometry geometry{};
    std::uint32_t helpId = 0;
    // rc's default when a dialog has no STYLE statement.
    std::uint32_t style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    std::uint32_t exStyle = 0;
    std::string caption;
    bool hasFont = false;
    std::uint16_t pointSize = 0, weight = 0;
    std::uint8_t italic = 0, charset = 1;  // DEFAULT_CHARSET
    std::string face;
    std::vector<Item> items;
};

// Weight, italic flag and character set can be left out only from the right; what is missing keeps
// the value Dialog starts with.
void ParseFont(RcParser& p, Dialog& d) {
    d.hasFont = true;
    d.pointSize = p.Word("point size");
    p.ExpectPunct(',');
    d.face = p.ExpectString("the font's face name");
    if (!p.AcceptPunct(','))
        return;
    d.weight = p.Word("font weight");
    if (!p.AcceptPunct(','))
        return;
    d.italic = static_cast<std::uint8_t>(p.Word("italic flag") != 0);
    if (!p.AcceptPunct(','))
        return;
    d.charset = static_cast<std::uint8_t>(p.Word("character set") & 0xFF);
}

// Takes the statements in any order and stops in front of the block's opening, which
// ExpectBlockOpen consumes.
void ParseStatements(RcParser& p, Dialog& d) {
    while (!p.IsKeyword("BEGIN") && !p.IsPunct('{')) {
        if (p.AtEnd())
            p.Fail("missing BEGIN");
        if (p.AcceptKeyword("STYLE")) {
            // Starts from no bits, so a STYLE statement replaces the default style instead of
            // adding to it.
            d.style = p.Style(0);
        } else if (p.AcceptKeyword("EXSTYLE")) {
            d.exStyle = p.Style(0);
        } else if (p.AcceptKeyword("CAPTION")) {
            d.caption = p.ExpectString("the caption");
        } else if (p.AcceptKeyword("FONT")) {
            ParseFont(p, d);
        } else if (p.AcceptKeyword("LANGUAGE")) {
            p.Word("language");
            p.ExpectPunct(',');
            p.Word("sublanguage");
        } else {
            p.Fail("unknown dialog statement '" + p.Peek().text + "'");
        }
    }
}

void WriteItem(RcBinaryWriter& w, const Item& item) {
    // Padding goes before an item, not after it: the strings ahead of it can end off a DWORD
    // boundary, and the last item needs no padding.
    w.Align4();
    w.Dword(item.helpId);
    w.Dword(item.exStyle);
    w.Dword(item.style);
    w.Short(item.geometry.x);
    w.Short(item.geometry.y);
    w.Short(item.geometry.cx);
    w.Short(item.geometry.cy);
    w.Dword(item.id);
    // 0xFFFF announces an atom: Button becomes FFFF 0080. Otherwise the class is a zero-terminated
    // name, in the table's spelling whatever case the script used.
    if (item.controlClass->atom != 0) {
        w.Word(0xFFFF);
        w.Word(item.controlClass->atom);
    } else {
        w.String(ToUtf16(item.controlClass->name));
    }
    w.String(ToUtf16(item.text));
    w.Word(0);  // no creation data
}

std::vector<std::uint8_t> Write(const Dialog& d) {
    RcBinaryWriter w;
    w.Word(1);       // dlgVer
    w.Word(0xFFFF);  // signature of the extended template
    w.Dword(d.helpId);
    w.Dword(d.exStyle);
    // DS_SETFONT tells a reader that the font fields follow the caption, so the bit and the fields
    // both hang on hasFont.
    w.Dword(d.hasFont ? d.style | DS_SETFONT : d.style);
    w.Word(static_cast<std::uint16_t>(d.items.size()));
    w.Short(d.geometry.x);
    w.Short(d.geometry.y);
    w.Short(d.geometry.cx);
    w.Short(d.geometry.cy);
    w.Word(0);  // no menu
    w.Word(0);  // the predefined dialog class
    w.String(ToUtf16(d.caption));
    if (d.hasFont) {
        w.Word(d.pointSize);
        w.Word(d.weight);
        w.Byte(d.italic);
        w.Byte(d.charset);
        w.String(ToUtf16(d.face));
    }
    for (const auto& item : d.items)
        WriteItem(w, item);
    return w.Take();
}

}  // namespace

std::vector<std::uint8_t> CompileDialog(RcParser& p, std::vector<RcItemKind>& kinds) {
    Dialog d;
    d.geometry = ParseGeometry(p);
    if (p.AcceptPunct(','))
        d.helpId = p.Dword("help id");
    ParseStatements(p, d);
    p.ExpectBlockOpen();
    while (!p.AcceptBlockClose()) {
        // 65535 items are the most the header's 16-bit count can hold; the fault comes when one
        // more follows.
        if (d.items.size() == 0xFFFF)
            p.Fail("too many controls in one dialog");
        d.items.push_back(ParseItem(p));
        const auto& item = d.items.back();
        kinds.push_back({item.id, std::string(item.controlClass->name), item.style});
    }
    return Write(d);
}
