#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "w/core/WString.h"

class WModule;

// One control of a form template. Positions and sizes are dialog units.
struct WDialogItem {
    int id = 0;
    // The Win32 class name, "Button", "Edit", "Static", "msctls_updown32" or
    // "msctls_trackbar32", whether the template gave it as an atom or a name.
    std::string controlClass;
    WString text;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

// A form template: the window and its controls, decoded from Win32's extended dialog
// template (DLGTEMPLATEEX). Without DS_SETFONT the font fields stay zero and empty.
struct WDialogTemplate {
    WString caption;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    int pointSize = 0;
    std::string faceName;
    int weight = 0;
    bool italic = false;
    std::vector<WDialogItem> items;
};

// Decodes an extended dialog template. False for anything else or anything cut short;
// it never reads outside `data`. Texts become Windows-1252, '?' for what it cannot hold.
bool ParseDialogTemplate(std::span<const std::uint8_t> data, WDialogTemplate& result);

// The template named `name` (without regard to case) in `module`.
bool LoadDialogTemplate(const WModule& module, std::string_view name, WDialogTemplate& result);
