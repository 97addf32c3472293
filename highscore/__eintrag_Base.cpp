#include "highscore/__eintrag_Base.h"

#include "app/MainWindow.h"
#include "w/app/WExeApplication.h"
#include "w/window/WCommandButton.h"
#include "w/window/WCursor.h"
#include "w/window/WLabel.h"
#include "w/window/WTextBox.h"

__eintrag_Base::__eintrag_Base() {
    CreateEvent.Attach(this, &__eintrag_Base::__eintrag_Base_Create);
    CloseEvent.Attach(this, &__eintrag_Base::__eintrag_Base_Close);
    DestroyEvent.Attach(this, &__eintrag_Base::__eintrag_Base_Destroy);
}

__eintrag_Base::~__eintrag_Base() {
    Destroy();
    CreateEvent.Detach(this, &__eintrag_Base::__eintrag_Base_Create);
    CloseEvent.Detach(this, &__eintrag_Base::__eintrag_Base_Close);
    DestroyEvent.Detach(this, &__eintrag_Base::__eintrag_Base_Destroy);
}

bool __eintrag_Base::Create(WForm* parent) {
    return LoadWindow(parent, "ID_eintrag");
}

bool __eintrag_Base::SetTabOrder() {
    SetStackingOrder({label_1, textb_1, cb_1});
    return true;
}

bool __eintrag_Base::__eintrag_Base_Create(WObject*, WEventData*) {
    CenterOverOwner();
    label_1 = new WLabel();
    textb_1 = new WTextBox();
    cb_1 = new WCommandButton();
    WBitmap big;
    WBitmap small;
    WLoadIcon(100, 32, big);
    WLoadIcon(100, 16, small);
    SetIcons(big, small);
    SetFont("8.MS Sans Serif");
    SetName("eintrag");
    label_1->Bind(this, 101);
    textb_1->Bind(this, 102);
    cb_1->Bind(this, 103);
    label_1->SetAutoSize(true);
    label_1->SetName("label_1");
    textb_1->SetLimit(15);
    textb_1->SetName("textb_1");
    cb_1->SetDefault(true);
    cb_1->SetName("cb_1");
    cb_1->ClickEvent.Attach(this, &__eintrag_Base::cb_1_Click);
    SetTabOrder();
    SetVisible(true);
    return false;
}

bool __eintrag_Base::__eintrag_Base_Close(WObject*, WEventData*) {
    EndDialog(0);
    if (IsMainWindow(this))
        WPostQuitMessage(0);
    return true;
}

bool __eintrag_Base::__eintrag_Base_Destroy(WObject*, WEventData*) {
    cb_1->ClickEvent.Detach(this, &__eintrag_Base::cb_1_Click);
    delete label_1;
    delete textb_1;
    delete cb_1;
    label_1 = nullptr;
    textb_1 = nullptr;
    cb_1 = nullptr;
    return false;
}
