// The figure cycle: a figure appears after a random pause, greets the player, stays for
// the stay time and vanishes; in professional mode the one to shoot flees the mouse.
#include "assets/PlayResourceSound.h"
#include "game/Random.h"
#include "game/Spiel.h"
#include "w/app/WTimer.h"
#include "w/window/WPictureBox.h"

namespace {
struct Figure {
    WBitmap Spiel::*bitmap;
    std::int32_t points;
    std::int32_t seconds;
};

// By kind, then by size index from large to small: the smaller the figure to shoot, the
// more it brings; the larger the one to spare, the more it costs.
constexpr Figure kFigures[2][3] = {
    {{&Spiel::bmpS1, 15, 3}, {&Spiel::bmpS2, 10, 0}, {&Spiel::bmpS3, 5, 0}},
    {{&Spiel::bmpH1, 5, 0}, {&Spiel::bmpH2, 10, 0}, {&Spiel::bmpH3, 15, 3}},
};

constexpr const char* kGreetings[3] = {"BUH", "HALLO", "KUCK"};
constexpr std::uint32_t kAsync = SND_RESOURCE | SND_ASYNC;

// A place from 0 to room - 1. A screen smaller than the figure leaves no room: the figure
// then goes to 0 rather than the draw wrapping round below it.
int DrawPlace(int room) {
    return room > 0 ? static_cast<int>(Random(static_cast<std::uint32_t>(room))) : 0;
}
}  // namespace

void Spiel::ShowFigure(bool shootMeFigure, std::uint32_t size) {
    const Figure& figure = kFigures[shootMeFigure ? 1 : 0][size];
    pictb_1->SetBitmap(this->*figure.bitmap);
    targetPoints = figure.points;
    targetSeconds = figure.seconds;
    shootMe = shootMeFigure;
    pictb_1->SetAutoSize(true);
}

void Spiel::PlaceFigure() {
    const int x = DrawPlace(screen.w - pictb_1->GetWidth());
    const int y = DrawPlace(screen.h - pictb_1->GetHeight());
    pictb_1->SetTop(y);
    pictb_1->SetLeft(x);
}

bool Spiel::timer_appear_Timer(WObject*, WEventData*) {
    timer_appear->Stop();
    const bool shootMeFigure = static_cast<std::int32_t>(Random(100)) <= probability;
    ShowFigure(shootMeFigure, Random(3));
    PlaceFigure();
    pictb_1->Show();
    targetHittable = true;
    PlayResourceSound(kGreetings[Random(9) % 3], kAsync, nullptr);
    const bool flees = professional && shootMe;
    timer_stay->Start(static_cast<std::uint32_t>(flees ? stayTime * 10 : stayTime));
    return false;
}

bool Spiel::timer_stay_Timer(WObject*, WEventData*) {
    timer_stay->Stop();
    pictb_1->Hide();
    timer_appear->Start(2000 + Random(3500));
    return false;
}

bool Spiel::pictb_1_MouseMove(WObject*, WMouseEventData*) {
    if (!professional || !shootMe)
        return false;
    PlaceFigure();
    const char* call = Random(6) % 2 == 0 ? "Hilfe1" : "Hilfe2";
    PlayResourceSound(call, kAsync | SND_NOSTOP, nullptr);
    return false;
}
