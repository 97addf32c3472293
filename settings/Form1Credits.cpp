#include "settings/Form1.h"
#include "settings/OpenCommand.h"
#include "w/system/WProcess.h"
#include "w/system/WRegistryKey.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

// The two sites of the credits, values of the build.
#ifndef KOBALWIG_MAKER_SITE
#error "KOBALWIG_MAKER_SITE: the maker's web address, set by the build"
#endif
#ifndef KOBALWIG_STUDIO_SITE
#error "KOBALWIG_STUDIO_SITE: the credited studio's web address, set by the build"
#endif

bool Form1::label_10_Create(WObject*, WEventData*) {
    hand_.Create(100);
    label_10->SetCursor(hand_);
    label_12->SetCursor(hand_);
    return false;
}

bool Form1::pictb_4_MouseMove(WObject*, WMouseEventData*) {
    SetCursor(hand_);
    return false;
}

bool Form1::Form1_MouseMove(WObject*, WMouseEventData* data) {
    const WRect picture = pictb_4->GetRectangle();
    const bool inside = data->x > picture.x && data->x < picture.x + picture.w &&
                        data->y > picture.y && data->y < picture.y + picture.h;
    SetCursor(inside ? hand_ : WCursor());
    return false;
}

bool Form1::label_10_LeftButtonUp(WObject*, WMouseEventData*) {
    OpenWebPage(KOBALWIG_MAKER_SITE);
    return false;
}

bool Form1::label_12_LeftButtonUp(WObject*, WMouseEventData*) {
    OpenWebPage(KOBALWIG_STUDIO_SITE);
    return false;
}

bool Form1::pictb_4_LeftButtonUp(WObject*, WMouseEventData*) {
    OpenWebPage(KOBALWIG_MAKER_SITE);
    return false;
}

void Form1::OpenWebPage(const WString& address) {
    WRegistryKey key;
    if (!key.Open(WRegistryRoot::ClassesRoot, ".html"))
        return;
    WString fileType;
    key.GetValue(fileType);
    key.Close();
    if (!key.Open(WRegistryRoot::ClassesRoot, fileType + "\\shell\\open\\command"))
        return;
    WString command;
    key.GetValue(command);
    // The address is one argument of its own, whatever it holds: no shell reads it.
    WStartProcess({ProgramOfOpenCommand(command), address});
    key.Close();
}
