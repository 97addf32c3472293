/*
 * Does the work of WGeneratedForm::BuildControls that needs no form type: the window's own
 * settings come first, then BindAll looks up each template item's control and reports what failed.
 */
#include "w/window/WGeneratedForm.h"

#include <algorithm>
#include <cstdio>

#include "w/media/WBitmap.h"
#include "w/media/WLoadIcon.h"

void WSetUpGeneratedWindow(WForm& form, std::string_view name, bool icon, int backColor,
                           int foreColor) {
    if (icon) {
        WBitmap large;
        WBitmap small;
        WLoadIcon(100, 32, large);
        WLoadIcon(100, 16, small);
        form.SetIcons(large, small);
    }
    form.SetFont("8.MS Sans Serif");
    if (backColor != 0)
        form.SetBackColor(backColor);
    if (foreColor != 0)
        form.SetForeColor(foreColor);
    form.SetName(WString(name));
}

bool WHasControl(const WForm& form, int id) {
    const std::vector<WControl*>& controls = form.Controls();
    // False for an empty list, so a form with no controls has every template item reported.
    return std::any_of(controls.begin(), controls.end(),
                       [id](const WControl* control) { return control->GetId() == id; });
}

void WReportBindFault(std::string_view window, int item, std::string_view fault) {
    // A string_view need not end in a null character, so %.*s gets each length, as the int it
    // requires.
    std::fprintf(stderr, "kobalwig: window %.*s: template item %d %.*s\n",
                 static_cast<int>(window.size()), window.data(), item,
                 static_cast<int>(fault.size()), fault.data());
}
