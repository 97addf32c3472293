/*
 * Expands one list of names and values twice: into typed constants and into a table that pairs
 * each name's text with its value, so a new line in the list reaches both. Values are not unique,
 * since the control families reuse the same low bits; BS_ICON, SS_REALSIZECONTROL and
 * ES_AUTOVSCROLL are all 0x0040, so a bit has meaning only together with the kind of control. Some
 * entries are combinations of others: WS_CAPTION is WS_BORDER | WS_DLGFRAME, and DS_SHELLFONT is
 * DS_SETFONT | DS_FIXEDSYS. Others are numbers rather than flags and must be compared after
 * masking with BS_TYPEMASK or SS_TYPEMASK: BS_AUTOCHECKBOX (3) contains the bits of BS_CHECKBOX
 * (2).
 */
#pragma once

#include <cstdint>
#include <string_view>

// Win32's window, dialog and control style bits, with the values Win32 gave them, so that
// the form templates mean here what they meant to the form designer. The resource
// compiler reads the names from the same list, so a name in the script and a name in the
// layer can never disagree on a value.
#define W_STYLE_LIST(X)                 \
    X(WS_OVERLAPPED, 0x00000000)        \
    X(WS_POPUP, 0x80000000)             \
    X(WS_CHILD, 0x40000000)             \
    X(WS_MINIMIZE, 0x20000000)          \
    X(WS_VISIBLE, 0x10000000)           \
    X(WS_DISABLED, 0x08000000)          \
    X(WS_CLIPSIBLINGS, 0x04000000)      \
    X(WS_CLIPCHILDREN, 0x02000000)      \
    X(WS_MAXIMIZE, 0x01000000)          \
    X(WS_CAPTION, 0x00C00000)           \
    X(WS_BORDER, 0x00800000)            \
    X(WS_DLGFRAME, 0x00400000)          \
    X(WS_VSCROLL, 0x00200000)           \
    X(WS_HSCROLL, 0x00100000)           \
    X(WS_SYSMENU, 0x00080000)           \
    X(WS_THICKFRAME, 0x00040000)        \
    X(WS_GROUP, 0x00020000)             \
    X(WS_TABSTOP, 0x00010000)           \
    X(WS_MINIMIZEBOX, 0x00020000)       \
    X(WS_MAXIMIZEBOX, 0x00010000)       \
    X(WS_OVERLAPPEDWINDOW, 0x00CF0000)  \
    X(WS_POPUPWINDOW, 0x80880000)       \
    X(WS_EX_DLGMODALFRAME, 0x00000001)  \
    X(WS_EX_NOPARENTNOTIFY, 0x00000004) \
    X(WS_EX_TOPMOST, 0x00000008)        \
    X(WS_EX_ACCEPTFILES, 0x00000010)    \
    X(WS_EX_TRANSPARENT, 0x00000020)    \
    X(WS_EX_TOOLWINDOW, 0x00000080)     \
    X(WS_EX_WINDOWEDGE, 0x00000100)     \
    X(WS_EX_CLIENTEDGE, 0x00000200)     \
    X(WS_EX_CONTEXTHELP, 0x00000400)    \
    X(WS_EX_RIGHT, 0x00001000)          \
    X(WS_EX_CONTROLPARENT, 0x00010000)  \
    X(WS_EX_STATICEDGE, 0x00020000)     \
    X(WS_EX_APPWINDOW, 0x00040000)      \
    X(DS_ABSALIGN, 0x0001)              \
    X(DS_SYSMODAL, 0x0002)              \
    X(DS_3DLOOK, 0x0004)                \
    X(DS_FIXEDSYS, 0x0008)              \
    X(DS_NOFAILCREATE, 0x0010)          \
    X(DS_LOCALEDIT, 0x0020)             \
    X(DS_SETFONT, 0x0040)               \
    X(DS_MODALFRAME, 0x0080)            \
    X(DS_NOIDLEMSG, 0x0100)             \
    X(DS_SETFOREGROUND, 0x0200)         \
    X(DS_CONTROL, 0x0400)               \
    X(DS_CENTER, 0x0800)                \
    X(DS_CENTERMOUSE, 0x1000)           \
    X(DS_CONTEXTHELP, 0x2000)           \
    X(DS_SHELLFONT, 0x0048)             \
    X(BS_PUSHBUTTON, 0x0000)            \
    X(BS_DEFPUSHBUTTON, 0x0001)         \
    X(BS_CHECKBOX, 0x0002)              \
    X(BS_AUTOCHECKBOX, 0x0003)          \
    X(BS_RADIOBUTTON, 0x0004)           \
    X(BS_3STATE, 0x0005)                \
    X(BS_AUTO3STATE, 0x0006)            \
    X(BS_GROUPBOX, 0x0007)              \
    X(BS_USERBUTTON, 0x0008)            \
    X(BS_AUTORADIOBUTTON, 0x0009)       \
    X(BS_OWNERDRAW, 0x000B)             \
    X(BS_TYPEMASK, 0x000F)              \
    X(BS_LEFTTEXT, 0x0020)              \
    X(BS_TEXT, 0x0000)                  \
    X(BS_ICON, 0x0040)                  \
    X(BS_BITMAP, 0x0080)                \
    X(BS_LEFT, 0x0100)                  \
    X(BS_RIGHT, 0x0200)                 \
    X(BS_CENTER, 0x0300)                \
    X(BS_TOP, 0x0400)                   \
    X(BS_BOTTOM, 0x0800)                \
    X(BS_VCENTER, 0x0C00)               \
    X(BS_PUSHLIKE, 0x1000)              \
    X(BS_MULTILINE, 0x2000)             \
    X(BS_NOTIFY, 0x4000)                \
    X(BS_FLAT, 0x8000)                  \
    X(SS_LEFT, 0x0000)                  \
    X(SS_CENTER, 0x0001)                \
    X(SS_RIGHT, 0x0002)                 \
    X(SS_ICON, 0x0003)                  \
    X(SS_BLACKRECT, 0x0004)             \
    X(SS_GRAYRECT, 0x0005)              \
    X(SS_WHITERECT, 0x0006)             \
    X(SS_BLACKFRAME, 0x0007)            \
    X(SS_GRAYFRAME, 0x0008)             \
    X(SS_WHITEFRAME, 0x0009)            \
    X(SS_USERITEM, 0x000A)              \
    X(SS_SIMPLE, 0x000B)                \
    X(SS_LEFTNOWORDWRAP, 0x000C)        \
    X(SS_OWNERDRAW, 0x000D)             \
    X(SS_BITMAP, 0x000E)                \
    X(SS_ENHMETAFILE, 0x000F)           \
    X(SS_ETCHEDHORZ, 0x0010)            \
    X(SS_ETCHEDVERT, 0x0011)            \
    X(SS_ETCHEDFRAME, 0x0012)           \
    X(SS_TYPEMASK, 0x001F)              \
    X(SS_REALSIZECONTROL, 0x0040)       \
    X(SS_NOPREFIX, 0x0080)              \
    X(SS_NOTIFY, 0x0100)                \
    X(SS_CENTERIMAGE, 0x0200)           \
    X(SS_RIGHTJUST, 0x0400)             \
    X(SS_REALSIZEIMAGE, 0x0800)         \
    X(SS_SUNKEN, 0x1000)                \
    X(ES_LEFT, 0x0000)                  \
    X(ES_CENTER, 0x0001)                \
    X(ES_RIGHT, 0x0002)                 \
    X(ES_MULTILINE, 0x0004)             \
    X(ES_UPPERCASE, 0x0008)             \
    X(ES_LOWERCASE, 0x0010)             \
    X(ES_PASSWORD, 0x0020)              \
    X(ES_AUTOVSCROLL, 0x0040)           \
    X(ES_AUTOHSCROLL, 0x0080)           \
    X(ES_NOHIDESEL, 0x0100)             \
    X(ES_OEMCONVERT, 0x0400)            \
    X(ES_READONLY, 0x0800)              \
    X(ES_WANTRETURN, 0x1000)            \
    X(ES_NUMBER, 0x2000)                \
    X(UDS_WRAP, 0x0001)                 \
    X(UDS_SETBUDDYINT, 0x0002)          \
    X(UDS_ALIGNRIGHT, 0x0004)           \
    X(UDS_ALIGNLEFT, 0x0008)            \
    X(UDS_AUTOBUDDY, 0x0010)            \
    X(UDS_ARROWKEYS, 0x0020)            \
    X(UDS_HORZ, 0x0040)                 \
    X(UDS_NOTHOUSANDS, 0x0080)          \
    X(UDS_HOTTRACK, 0x0100)             \
    X(TBS_AUTOTICKS, 0x0001)            \
    X(TBS_VERT, 0x0002)                 \
    X(TBS_HORZ, 0x0000)                 \
    X(TBS_TOP, 0x0004)                  \
    X(TBS_BOTTOM, 0x0000)               \
    X(TBS_LEFT, 0x0004)                 \
    X(TBS_RIGHT, 0x0000)                \
    X(TBS_BOTH, 0x0008)                 \
    X(TBS_NOTICKS, 0x0010)              \
    X(TBS_ENABLESELRANGE, 0x0020)       \
    X(TBS_FIXEDLENGTH, 0x0040)          \
    X(TBS_NOTHUMB, 0x0080)              \
    X(TBS_TOOLTIPS, 0x0100)

namespace win32 {

// The unsigned type matters for WS_POPUP, which uses bit 31 and would be negative in a signed
// 32-bit integer. `inline` lets many sources include the header and share one definition of each
// constant. The names must not be macros at this point: if <windows.h> came first, its own
// WS_CHILD would be replaced by a number before the declaration is formed.
#define W_STYLE_CONSTANT(name, value) inline constexpr std::uint32_t name = value;
// A name listed twice stops the build here as a redefinition, while a repeated value passes
// unnoticed, as with BS_TEXT and BS_PUSHBUTTON, both 0. Such zero styles cannot be tested with
// `&`.
W_STYLE_LIST(W_STYLE_CONSTANT)
#undef W_STYLE_CONSTANT

struct StyleName {
    // Views a string literal, so it stays valid for the whole run.
    std::string_view name;
    // Does not lead back to one name: 0x00020000 is WS_GROUP, WS_MINIMIZEBOX and WS_EX_STATICEDGE.
    std::uint32_t value;
};

// `#name` takes the spelling as text, so X(WS_CHILD, 0x40000000) becomes {"WS_CHILD", 0x40000000},
// and the comma after the last entry is allowed in an initialiser.
#define W_STYLE_ENTRY(name, value) {#name, value},
// Keeps the order of the list, which is sorted neither by name nor by value, so a lookup has to
// scan it rather than search by halves. The length follows from the list.
inline constexpr StyleName kStyleNames[] = {W_STYLE_LIST(W_STYLE_ENTRY)};
#undef W_STYLE_ENTRY

}  // namespace win32
