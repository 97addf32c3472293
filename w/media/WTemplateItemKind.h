#pragma once

#include <cstdint>
#include <string_view>

// What the resource compiler tells the build of one item of a form template, so that
// the build can check each control against the item it is bound to.
struct WTemplateItemKind {
    int id = 0;
    std::string_view controlClass;  // as WDialogItem names it: "Button", "Static", ...
    std::uint32_t style = 0;
};
