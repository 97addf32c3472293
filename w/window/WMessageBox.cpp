/*
 * Builds a dialog template in memory, runs it modally and returns how it ended. Show disables the
 * program's other windows for the length of the run and enables them afterwards. The create
 * handler makes the three controls, binds them to the template's items by number, sizes the box to
 * its text and shows it. The button and the close event both end the dialog with kOk, and the
 * destroy handler releases the controls.
 */
#include "w/window/WMessageBox.h"

#include <algorithm>
#include <vector>

#include "w/media/WDialogTemplate.h"
#include "w/media/WStyles.h"
#include "w/window/WCommandButton.h"
#include "w/window/WInfoIcon.h"
#include "w/window/WLabel.h"
#include "w/window/WTextPainter.h"

namespace {
constexpr int kIconItem = 1;
constexpr int kTextItem = 2;
constexpr int kOkItem = 3;
// The classic box in pixels: margins, the gap after the icon, the 50 x 14 unit button.
constexpr int kMargin = 11;
constexpr int kIconGap = 14;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 14;
// Room the desktop needs beside the caption text for the icon and the close box.
constexpr int kCaptionExtra = 70;

WDialogItem Item(int id, const char* controlClass, const WString& text, std::uint32_t style) {
    WDialogItem item;
    item.id = id;
    item.controlClass = controlClass;
    item.text = text;
    item.style = win32::WS_CHILD | win32::WS_VISIBLE | style;
    // This size does not last: LayOutContent gives each control its rectangle in pixels.
    item.cx = 10;
    item.cy = 10;
    return item;
}

WDialogTemplate BoxTemplate(const WString& caption) {
    WDialogTemplate made;
    made.caption = caption;
    made.style = win32::DS_MODALFRAME | win32::DS_SETFONT | win32::WS_POPUP | win32::WS_CAPTION |
                 win32::WS_SYSMENU;
    made.cx = 100;
    made.cy = 50;
    made.pointSize = 8;
    made.faceName = "MS Sans Serif";
    made.items.push_back(Item(kIconItem, "Static", "", win32::SS_ICON));
    // SS_LEFTNOWORDWRAP keeps WLabel from breaking the message, and SS_NOPREFIX makes it measure
    // and draw without prefixes, as LayOutContent measures it.
    made.items.push_back(
        Item(kTextItem, "Static", "", win32::SS_LEFTNOWORDWRAP | win32::SS_NOPREFIX));
    made.items.push_back(
        Item(kOkItem, "Button", "OK", win32::BS_DEFPUSHBUTTON | win32::WS_TABSTOP));
    return made;
}

// Every other enabled window of the program: the box is modal for the whole thread, not
// only for its owner, which its own modal run disables.
std::vector<WForm*> OtherWindows(WForm* owner) {
    std::vector<WForm*> others;
    WMessageQueue* queue = WMessageQueue::Current();
    if (!queue)
        return others;
    for (WMessageTarget* target : queue->Targets()) {
        auto* form = dynamic_cast<WForm*>(target);
        // A window that is already disabled is left out, since Show enables every window of this
        // list again and would otherwise wake it.
        if (form && form != owner && form->IsCreated() && form->GetEnabled())
            others.push_back(form);
    }
    return others;
}
}  // namespace

WMessageBox::WMessageBox(const WString& text) : message_(text) {
    CreateEvent.Attach(this, &WMessageBox::MessageBox_Create);
    CloseEvent.Attach(this, &WMessageBox::MessageBox_Close);
    DestroyEvent.Attach(this, &WMessageBox::MessageBox_Destroy);
}

WMessageBox::~WMessageBox() {
    // The window goes while the handlers are still attached, so that MessageBox_Destroy can let go
    // of the button and the other controls.
    Destroy();
    CreateEvent.Detach(this, &WMessageBox::MessageBox_Create);
    CloseEvent.Detach(this, &WMessageBox::MessageBox_Close);
    DestroyEvent.Detach(this, &WMessageBox::MessageBox_Destroy);
}

int WMessageBox::Show(WForm* owner, const WString& text, const WString& caption) {
    // The list is taken before the box is made, so the box does not disable itself.
    const std::vector<WForm*> outer = OtherWindows(owner);
    for (WForm* w : outer)
        w->SetEnabled(false);
    WMessageBox box(text);
    const bool ran = box.RunTemplate(owner, BoxTemplate(caption));
    for (WForm* w : outer)
        w->SetEnabled(true);
    return ran ? box.GetResult() : 0;
}

bool WMessageBox::MessageBox_Create(WObject*, WEventData*) {
    icon_ = std::make_unique<WInfoIcon>();
    label_ = std::make_unique<WLabel>();
    ok_ = std::make_unique<WCommandButton>();
    icon_->Bind(this, kIconItem);
    label_->Bind(this, kTextItem);
    ok_->Bind(this, kOkItem);
    label_->SetText(message_);
    ok_->ClickEvent.Attach(this, &WMessageBox::ok_Click);
    SetCancelButton(ok_.get());
    // The layout sets the final size, so it comes before the centring, and the box is shown only
    // once both are done.
    LayOutContent();
    CenterOverOwner();
    SetVisible(true);
    BringToFront();
    return false;
}

void WMessageBox::LayOutContent() {
    const WSize text = WTextPainter::Measure(GetFont(), message_, false);
    const WSize title = WTextPainter::Measure({GetFont().pixelEm, true}, GetText(), false);
    const int textX = kMargin + WInfoIcon::kSize + kIconGap;
    // The taller of icon and text sets the height of the row, and the other is centred in it. A
    // text 16 high gives a row of 32, and the label starts at 11 + 8 = 19.
    const int top = std::max(WInfoIcon::kSize, text.h);
    icon_->SetRectangle(
        {kMargin, kMargin + (top - WInfoIcon::kSize) / 2, WInfoIcon::kSize, WInfoIcon::kSize});
    label_->SetRectangle({textX, kMargin + (top - text.h) / 2, text.w, text.h});
    // The largest of three needs wins: the text row, the button with its margins (75 + 22 = 97)
    // and the caption. A text 100 wide starts at 11 + 32 + 14 = 57 and needs 57 + 100 + 11 + 6 =
    // 174.
    const int width = std::max(
        {textX + text.w + kMargin + 6, kButtonWidth + 2 * kMargin, title.w + kCaptionExtra});
    const int buttonY = kMargin + top + kButtonGap;
    ok_->SetRectangle({(width - kButtonWidth) / 2, buttonY, kButtonWidth, kButtonHeight});
    SetSize(width, buttonY + kButtonHeight + kMargin);
}

bool WMessageBox::ok_Click(WObject*, WEventData*) {
    EndDialog(kOk);
    return true;
}

bool WMessageBox::MessageBox_Close(WObject*, WEventData*) {
    EndDialog(kOk);
    return true;
}

bool WMessageBox::MessageBox_Destroy(WObject*, WEventData*) {
    // The handler is detached while the button still exists, since resetting ok_ deletes the
    // button and its event with it.
    ok_->ClickEvent.Detach(this, &WMessageBox::ok_Click);
    icon_.reset();
    label_.reset();
    ok_.reset();
    return false;
}
