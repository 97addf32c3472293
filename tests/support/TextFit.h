#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "w/media/WDialogTemplate.h"
#include "w/media/WStyles.h"
#include "w/window/WCheckBox.h"
#include "w/window/WControl.h"
#include "w/window/WForm.h"
#include "w/window/WTextPainter.h"

// The texts of a window that do not fit the rectangles its template gives their
// controls, one line each ("label_3: 59 px of text in 53 px"). A control sized to its
// text must not outgrow its template rectangle; any other must hold its text: a push
// button inside its bevels, a group box caption between its corners, a check box beside
// its box, a wrapping static each word on a line. `room` names controls whose text may
// run on past the template's right edge, up to the given width in pixels.
inline std::vector<std::string> TextsThatDoNotFit(const WForm& form,
                                                  const std::map<std::string, int>& room = {}) {
    using namespace win32;
    std::vector<std::string> misfits;
    for (const WControl* control : form.Controls()) {
        const WDialogItem* item = form.FindTemplateItem(control->GetId());
        const WString& text = control->GetText();
        if (!item || text.IsEmpty() || !control->GetVisible())
            continue;
        const WRect designed = form.DialogUnitsToPixels({item->x, item->y, item->cx, item->cy});
        const std::string name(control->GetName().View());
        const auto wider = room.find(name);
        const int width = wider != room.end() ? wider->second : designed.w;
        const bool button = item->controlClass == "Button";
        const std::uint32_t kind = item->style & (button ? BS_TYPEMASK : SS_TYPEMASK);
        int need = 0;
        if (button && (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX)) {
            need = WCheckBox::kBox + WCheckBox::kTextGap +
                   WTextPainter::Measure(control->GetFont(), text, true).w;
        } else if (control->GetAutoSize()) {
            need = control->GetWidth();
        } else if (button && kind == BS_GROUPBOX) {
            need = WTextPainter::Measure(control->GetFont(), text, true).w + 2 * 7;
        } else if (button) {
            need = WTextPainter::Measure(control->GetFont(), text, true).w + 2 * 3;
        } else if (item->controlClass == "Static" && kind != SS_LEFTNOWORDWRAP) {
            // Wrapped at blanks: the widest word decides.
            std::string_view rest = text.View();
            while (!rest.empty()) {
                const std::size_t blank = std::min(rest.find(' '), rest.size());
                const WString word{rest.substr(0, blank)};
                need = std::max(need, WTextPainter::Measure(control->GetFont(), word, true).w);
                rest.remove_prefix(std::min(blank + 1, rest.size()));
            }
        } else {
            need = WTextPainter::Measure(control->GetFont(), text, true).w;
        }
        if (need > width) {
            misfits.push_back(name + ": " + std::to_string(need) + " px of text in " +
                              std::to_string(width) + " px");
        }
    }
    return misfits;
}
