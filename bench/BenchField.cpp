/*
 * Builds a window from an in-memory dialog template and feeds it mouse input through the message
 * queue. Open creates the dialog with four static items; on the create event Built binds the
 * member controls to those items by id, styles them and lays them out. The posting methods only
 * queue messages, so their effect waits until the queue is processed.
 */
#include "bench/BenchField.h"

#include "assets/PictureResource.h"
#include "w/app/WMessage.h"
#include "w/app/WMessageQueue.h"
#include "w/media/WStyles.h"

namespace {
WDialogItem Static(int id, const char* text, std::uint32_t style) {
    WDialogItem item;
    item.id = id;
    item.controlClass = "Static";
    item.text = text;
    item.style = style;
    item.cx = 40;
    item.cy = 12;
    return item;
}
}  // namespace

BenchField::BenchField() {
    CreateEvent.Attach(this, &BenchField::Built);
}

BenchField::~BenchField() {
    // The window goes while the member controls and the handler still exist; by the time the base
    // destructor runs, the members are gone.
    Destroy();
    CreateEvent.Detach(this, &BenchField::Built);
}

bool BenchField::Open(bool fullScreen) {
    WDialogTemplate t;
    t.style = fullScreen
                  ? 0x91000040
                  : win32::WS_POPUP | win32::WS_CAPTION | win32::WS_VISIBLE | win32::DS_SETFONT;
    t.caption = fullScreen ? "" : "Kobalwig";
    t.cx = 200;
    t.cy = 100;
    t.pointSize = 8;
    // Built binds by these ids, so the two lists must change together.
    t.items = {Static(105, "", 0x50000103), Static(102, "90", 0x5000010C),
               Static(107, "0 Punkte", 0x5000010C), Static(109, "+3 Sekunden", 0x5000010C)};
    return CreateFromTemplate(nullptr, t);
}

bool BenchField::Built(WObject*, WEventData*) {
    SetBackColor(7);
    figure.Bind(this, 105);
    time.Bind(this, 102);
    score.Bind(this, 107);
    bonus.Bind(this, 109);
    time.SetFont("14.MS Sans Serif");
    time.SetForeColor(14);
    score.SetFont("14.MS Sans Serif");
    score.SetForeColor(3);
    bonus.SetFont("10.MS Sans Serif.Bold");
    bonus.SetForeColor(8);
    // Comes after the fonts and before the placing, since the rectangles below are computed from
    // the labels' own widths and heights.
    for (WLabel* label : {&time, &score, &bonus})
        label->SetAutoSize(true);
    time.SetRectangle({1, 1, time.GetWidth(), time.GetHeight()});
    // Leaves 50 free at the right: a window 1024 wide and a label 100 wide give x = 874.
    score.SetRectangle(
        {GetWidth() - score.GetWidth() - 50, 1, score.GetWidth(), score.GetHeight()});
    bonus.SetRectangle(
        {(GetWidth() - bonus.GetWidth()) / 2, 5, bonus.GetWidth(), bonus.GetHeight()});
    ShowPictureResource("H1", &figure);
    figure.SetLeft(800);
    figure.SetTop(400);
    SetStackingOrder({&time, &figure, &score, &bonus});
    return false;
}

namespace {
void PostToFigure(BenchField& field, WInputKind kind) {
    WMessage message;
    message.target = field.GetHandle();
    // A point 20 in from the figure's top-left corner: with the figure at 800, 400 this is 820,
    // 420.
    message.input.x = field.figure.GetLeft() + 20;
    message.input.y = field.figure.GetTop() + 20;
    message.input.kind = kind;
    if (kind != WInputKind::MouseMove)
        message.input.button = WMouseButton::Left;
    WMessageQueue::Current()->Post(message);
}
}  // namespace

void BenchField::PostMoveOntoFigure() {
    PostToFigure(*this, WInputKind::MouseMove);
}

void BenchField::PostPressAndRelease() {
    PostToFigure(*this, WInputKind::ButtonDown);
    PostToFigure(*this, WInputKind::ButtonUp);
}
