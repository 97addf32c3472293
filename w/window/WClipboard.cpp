/*
 * Carries text to and from the current desktop's display, as UTF-8 on the display's side and as
 * WString on the program's.
 */
#include "w/window/WClipboard.h"

#include "w/window/WDesktop.h"
#include "w/window/WDisplay.h"

void WSetClipboardText(const WString& text) {
    if (WDesktop* desktop = WDesktop::Current(); desktop && desktop->Display())
        desktop->Display()->SetClipboardText(text.ToUtf8());
}

WString WGetClipboardText() {
    if (WDesktop* desktop = WDesktop::Current(); desktop && desktop->Display())
        return WString::FromUtf8(desktop->Display()->ClipboardText());
    return {};
}
