#include "w/window/WGeneratedForm.h"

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
