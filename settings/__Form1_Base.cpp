#include "settings/__Form1_Base.h"

#include "app/MainWindow.h"
#include "w/app/WExeApplication.h"
#include "w/media/WBitmap.h"
#include "w/window/WCursor.h"

__Form1_Base::__Form1_Base() {
    CreateEvent.Attach(this, &__Form1_Base::BaseCreate);
    CloseEvent.Attach(this, &__Form1_Base::BaseClose);
    DestroyEvent.Attach(this, &__Form1_Base::BaseDestroy);
}

__Form1_Base::~__Form1_Base() {
    // Deleting the object destroys its window first, while the handlers still exist.
    Destroy();
    CreateEvent.Detach(this, &__Form1_Base::BaseCreate);
    CloseEvent.Detach(this, &__Form1_Base::BaseClose);
    DestroyEvent.Detach(this, &__Form1_Base::BaseDestroy);
}

bool __Form1_Base::Create(WForm* parent) {
    return LoadWindow(parent, "ID_Form1");
}

bool __Form1_Base::SetTabOrder() {
    SetStackingOrder({});
    return true;
}

bool __Form1_Base::BaseCreate(WObject*, WEventData*) {
    CenterOverOwner();
    WBitmap large;
    WBitmap small;
    WLoadIcon(100, 32, large);
    WLoadIcon(100, 16, small);
    SetIcons(large, small);
    SetFont("8.MS Sans Serif");
    SetName("Form1");
    SetTabOrder();
    return Form1_Create();
}

bool __Form1_Base::BaseClose(WObject*, WEventData*) {
    const bool isMain = IsMainWindow(this);
    Destroy();
    if (isMain)
        WPostQuitMessage(0);
    return true;
}

bool __Form1_Base::BaseDestroy(WObject*, WEventData*) {
    return false;
}
