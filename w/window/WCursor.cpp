/*
 * Builds a pointer shape from the program's group cursor resource and shows it through the current
 * desktop's display. Without a desktop or a display, Create fails and MakeCurrent does nothing.
 */
#include "w/window/WCursor.h"

#include "w/media/WCursorImage.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"
#include "w/window/WDesktop.h"
#include "w/window/WDisplay.h"

bool WCursor::Create(int number) {
    WDesktop* desktop = WDesktop::Current();
    WCursorImage image;
    if (!desktop || !desktop->Display() ||
        !ParseCursorImage(WModule::Program().Find(WResourceType::GroupCursor, number), image))
        return false;
    native_ = desktop->Display()->CreateCursor(image);
    return native_ != nullptr;
}

void WCursor::MakeCurrent() const {
    if (WDesktop* desktop = WDesktop::Current(); desktop && desktop->Display())
        desktop->Display()->ShowCursor(native_.get());
}
