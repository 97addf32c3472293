#include "settings/Form1.h"
#include "settings/OpenCommand.h"
#include "w/app/WMachine.h"
#include "w/system/WDesktopEntries.h"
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

// The command the desktop has registered for HTML files, or "" when it has none.
WString Form1::HtmlOpenCommand() {
    WRegistryKey key;
    if (!key.Open(WRegistryRoot::ClassesRoot, ".html"))
        return {};
    WString fileType;
    key.GetValue(fileType);
    key.Close();
    if (!key.Open(WRegistryRoot::ClassesRoot, fileType + "\\shell\\open\\command"))
        return {};
    WString command;
    key.GetValue(command);
    key.Close();
    return command;
}

void Form1::OpenWebPage(const WString& address) {
    // A classic command names its program's ".exe"; every Linux Exec line names none,
    // and the desktop opens the address its own way, https handler first, also where
    // nothing is registered for HTML files. The address is one argument of its own,
    // whatever it holds: no shell reads it.
    const WString program = ProgramOfOpenCommand(HtmlOpenCommand());
    const WMachine* machine = WMachine::Current();
    const WUserEnvironment user = machine ? machine->UserEnvironment() : WUserEnvironment{};
    if (!program.IsEmpty())
        WStartProcess({program, address}, user);
    else
        WOpenWebAddress(address.ToUtf8(), user);
}
