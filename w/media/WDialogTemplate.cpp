/*
 * Decodes a dialog template in one forward pass: the header, which gives the number of items, then
 * each item in turn. Fields have no offsets of their own, so every one must be read in order, even
 * those that are dropped. The work goes into a local template that replaces the caller's only when
 * everything has parsed.
 */
#include "w/media/WDialogTemplate.h"

#include <algorithm>

#include "w/media/WByteReader.h"
#include "w/media/WModule.h"
#include "w/media/WResourceName.h"
#include "w/media/WStyles.h"

namespace {

struct KnownClass {
    std::uint16_t atom;
    std::string_view name;
};

// Win32's predefined classes travel as atoms; the common controls by name.
constexpr KnownClass kClasses[] = {
    {0x0080, "Button"},    {0x0081, "Edit"},     {0x0082, "Static"},     {0x0083, "ListBox"},
    {0x0084, "ScrollBar"}, {0x0085, "ComboBox"}, {0, "msctls_updown32"}, {0, "msctls_trackbar32"},
};

// An atom outside the table fails the item, while an unknown name is passed on as it stands. Only
// an empty name is refused.
bool ReadClass(WByteReader& reader, std::string& controlClass) {
    std::string name;
    const std::uint16_t atom = reader.StringOrOrdinal(name);
    for (const auto& known : kClasses) {
        // Entries known by name carry atom 0, so an atom may match only when it is not 0.
        if ((atom != 0 && known.atom == atom) ||
            (atom == 0 && ResourceNamesEqual(known.name, name))) {
            // Takes the table's spelling, so later comparisons see one form of each class.
            controlClass = known.name;
            return true;
        }
    }
    controlClass = name;
    return atom == 0 && !name.empty();
}

bool ReadItem(WByteReader& reader, WDialogItem& item) {
    // Items start on 4-byte boundaries, but the texts before them can end anywhere.
    reader.AlignTo4();
    reader.Dword();  // help id
    item.exStyle = reader.Dword();
    item.style = reader.Dword();
    item.x = reader.Short();
    item.y = reader.Short();
    item.cx = reader.Short();
    item.cy = reader.Short();
    item.id = reader.Long();
    if (!ReadClass(reader, item.controlClass))
        return false;
    std::string text;
    reader.StringOrOrdinal(text);  // an ordinal title names an icon: no text
    item.text = WString::FromUtf8(text);
    // The inner read takes the length first, then Skip passes over that many bytes.
    reader.Skip(reader.Word());  // creation data
    return reader.Ok();
}

bool ReadHeader(WByteReader& reader, WDialogTemplate& t, std::uint16_t& count) {
    // Version 1 and the signature 0xFFFF mark the extended form; a plain DLGTEMPLATE fails here.
    if (reader.Word() != 1 || reader.Word() != 0xFFFF)
        return false;
    reader.Dword();  // help id
    t.exStyle = reader.Dword();
    t.style = reader.Dword();
    count = reader.Word();
    t.x = reader.Short();
    t.y = reader.Short();
    t.cx = reader.Short();
    t.cy = reader.Short();
    std::string ignored;
    reader.StringOrOrdinal(ignored);  // menu
    reader.StringOrOrdinal(ignored);  // window class
    t.caption = WString::FromUtf8(reader.String16());
    // These fields exist only with this style; reading them without it would eat into the first
    // item.
    if (t.style & win32::DS_SETFONT) {
        t.pointSize = reader.Word();
        t.weight = reader.Word();
        t.italic = reader.Byte() != 0;
        reader.Byte();  // character set
        t.faceName = reader.String16();
    }
    return reader.Ok();
}

}  // namespace

bool ParseDialogTemplate(std::span<const std::uint8_t> data, WDialogTemplate& result) {
    WByteReader reader(data);
    WDialogTemplate parsed;
    std::uint16_t count = 0;
    if (!ReadHeader(reader, parsed, count))
        return false;
    // An item's fixed fields take 24 bytes, which bounds the reservation by the data: a count of
    // 65535 with 240 bytes left reserves 10.
    parsed.items.reserve(std::min<std::size_t>(count, reader.Remaining() / 24));
    for (std::uint16_t i = 0; i < count; ++i) {
        WDialogItem item;
        if (!ReadItem(reader, item))
            return false;
        parsed.items.push_back(std::move(item));
    }
    result = std::move(parsed);
    return true;
}

bool LoadDialogTemplate(const WModule& module, std::string_view name, WDialogTemplate& result) {
    // A name that is not found gives no bytes and so returns false.
    const auto bytes = module.Find(WResourceType::Dialog, name);
    return !bytes.empty() && ParseDialogTemplate(bytes, result);
}
