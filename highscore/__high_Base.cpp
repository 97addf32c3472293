#include "highscore/__high_Base.h"

#include "app/MainWindow.h"
#include "w/app/WExeApplication.h"
#include "w/window/WCursor.h"
#include "w/window/WFrame.h"
#include "w/window/WLabel.h"

__high_Base::__high_Base() {
    CreateEvent.Attach(this, &__high_Base::__high_Base_Create);
    CloseEvent.Attach(this, &__high_Base::__high_Base_Close);
    DestroyEvent.Attach(this, &__high_Base::__high_Base_Destroy);
}

__high_Base::~__high_Base() {
    Destroy();
    CreateEvent.Detach(this, &__high_Base::__high_Base_Create);
    CloseEvent.Detach(this, &__high_Base::__high_Base_Close);
    DestroyEvent.Detach(this, &__high_Base::__high_Base_Destroy);
}

bool __high_Base::Create(WForm* parent) {
    return LoadWindow(parent, "ID_high");
}

bool __high_Base::SetTabOrder() {
    SetStackingOrder({label_1,  label_2,  label_3,  label_4,  label_5,  label_6,  label_7,
                      label_8,  label_9,  frame_1,  frame_2,  label_10, label_11, label_12,
                      label_13, label_14, label_15, label_16, label_17, label_18});
    return true;
}

bool __high_Base::__high_Base_Create(WObject*, WEventData*) {
    CenterOverOwner();
    label_1 = new WLabel();
    label_2 = new WLabel();
    label_3 = new WLabel();
    label_4 = new WLabel();
    label_5 = new WLabel();
    label_6 = new WLabel();
    label_7 = new WLabel();
    label_8 = new WLabel();
    label_9 = new WLabel();
    frame_1 = new WFrame();
    frame_2 = new WFrame();
    label_10 = new WLabel();
    label_11 = new WLabel();
    label_12 = new WLabel();
    label_13 = new WLabel();
    label_14 = new WLabel();
    label_15 = new WLabel();
    label_16 = new WLabel();
    label_17 = new WLabel();
    label_18 = new WLabel();
    WBitmap big;
    WBitmap small;
    WLoadIcon(100, 32, big);
    WLoadIcon(100, 16, small);
    SetIcons(big, small);
    SetFont("8.MS Sans Serif");
    SetName("high");
    label_1->Bind(this, 101);
    label_2->Bind(this, 102);
    label_3->Bind(this, 103);
    label_4->Bind(this, 104);
    label_5->Bind(this, 105);
    label_6->Bind(this, 106);
    label_7->Bind(this, 107);
    label_8->Bind(this, 108);
    label_9->Bind(this, 109);
    frame_1->Bind(this, 110);
    frame_2->Bind(this, 111);
    label_10->Bind(this, 112);
    label_11->Bind(this, 113);
    label_12->Bind(this, 114);
    label_13->Bind(this, 115);
    label_14->Bind(this, 116);
    label_15->Bind(this, 117);
    label_16->Bind(this, 118);
    label_17->Bind(this, 119);
    label_18->Bind(this, 120);
    label_1->SetFont("10.MS Sans Serif.Bold");
    label_1->SetForeColor(6);
    label_1->SetAutoSize(true);
    label_1->SetName("label_1");
    label_2->SetFont("8.MS Sans Serif.Bold");
    label_2->SetAutoSize(true);
    label_2->SetName("label_2");
    label_3->SetFont("8.MS Sans Serif.Bold");
    label_3->SetAutoSize(true);
    label_3->SetName("label_3");
    label_4->SetFont("8.MS Sans Serif.Bold");
    label_4->SetAutoSize(true);
    label_4->SetName("label_4");
    label_5->SetFont("8.MS Sans Serif.Bold");
    label_5->SetAutoSize(true);
    label_5->SetName("label_5");
    label_6->SetFont("8.MS Sans Serif.Bold");
    label_6->SetAutoSize(true);
    label_6->SetName("label_6");
    label_7->SetFont("8.MS Sans Serif.Bold");
    label_7->SetAutoSize(true);
    label_7->SetName("label_7");
    label_8->SetFont("8.MS Sans Serif.Bold");
    label_8->SetAutoSize(true);
    label_8->SetName("label_8");
    label_9->SetFont("8.MS Sans Serif.Bold");
    label_9->SetAutoSize(true);
    label_9->SetName("label_9");
    frame_1->SetName("frame_1");
    frame_2->SetName("frame_2");
    label_10->SetFont("10.MS Sans Serif.Bold");
    label_10->SetForeColor(6);
    label_10->SetAutoSize(true);
    label_10->SetName("label_10");
    label_11->SetFont("8.MS Sans Serif.Bold");
    label_11->SetAutoSize(true);
    label_11->SetName("label_11");
    label_12->SetFont("8.MS Sans Serif.Bold");
    label_12->SetAutoSize(true);
    label_12->SetName("label_12");
    label_13->SetFont("8.MS Sans Serif.Bold");
    label_13->SetAutoSize(true);
    label_13->SetName("label_13");
    label_14->SetFont("8.MS Sans Serif.Bold");
    label_14->SetAutoSize(true);
    label_14->SetName("label_14");
    label_15->SetFont("8.MS Sans Serif.Bold");
    label_15->SetAutoSize(true);
    label_15->SetName("label_15");
    label_16->SetFont("8.MS Sans Serif.Bold");
    label_16->SetAutoSize(true);
    label_16->SetName("label_16");
    label_17->SetFont("8.MS Sans Serif.Bold");
    label_17->SetAutoSize(true);
    label_17->SetName("label_17");
    label_18->SetFont("8.MS Sans Serif.Bold");
    label_18->SetAutoSize(true);
    label_18->SetName("label_18");
    SetTabOrder();
    const bool result = high_Create();
    SetVisible(true);
    return result;
}

bool __high_Base::__high_Base_Close(WObject*, WEventData*) {
    EndDialog(0);
    if (IsMainWindow(this))
        WPostQuitMessage(0);
    return true;
}

bool __high_Base::__high_Base_Destroy(WObject*, WEventData*) {
    delete label_1;
    delete label_2;
    delete label_3;
    delete label_4;
    delete label_5;
    delete label_6;
    delete label_7;
    delete label_8;
    delete label_9;
    delete frame_1;
    delete frame_2;
    delete label_10;
    delete label_11;
    delete label_12;
    delete label_13;
    delete label_14;
    delete label_15;
    delete label_16;
    delete label_17;
    delete label_18;
    label_1 = nullptr;
    label_2 = nullptr;
    label_3 = nullptr;
    label_4 = nullptr;
    label_5 = nullptr;
    label_6 = nullptr;
    label_7 = nullptr;
    label_8 = nullptr;
    label_9 = nullptr;
    frame_1 = nullptr;
    frame_2 = nullptr;
    label_10 = nullptr;
    label_11 = nullptr;
    label_12 = nullptr;
    label_13 = nullptr;
    label_14 = nullptr;
    label_15 = nullptr;
    label_16 = nullptr;
    label_17 = nullptr;
    label_18 = nullptr;
    return false;
}
