#include "w/window/WCursor.h"

#include "w/app/WSystem.h"
#include "w/media/WCursorImage.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"
#include "w/window/WDisplay.h"

bool WCursor::Create(int number) {
    WSystem* system = WSystem::Current();
    WCursorImage image;
    if (!system || !system->Display() ||
        !ParseCursorImage(WModule::Program().Find(WResourceType::GroupCursor, number), image))
        return false;
    native_ = system->Display()->CreateCursor(image);
    return native_ != nullptr;
}

void WCursor::MakeCurrent() const {
    if (WSystem* system = WSystem::Current(); system && system->Display())
        system->Display()->ShowCursor(native_.get());
}
