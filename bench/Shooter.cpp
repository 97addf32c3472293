#include "bench/Shooter.h"

#include "assets/PlayResourceSound.h"
#include "bench/BenchSystem.h"
#include "w/app/WMessageQueue.h"

Shooter::Shooter(BenchField& f, FirstHeard& h, std::vector<std::uint32_t> p)
    : field(f), heard(h), pauses(std::move(p)) {
    timer_.TimerEvent.Attach(this, &Shooter::Click);
    field.figure.LeftButtonDownEvent.Attach(this, &Shooter::Shot);
}

Shooter::~Shooter() {
    field.figure.LeftButtonDownEvent.Detach(this, &Shooter::Shot);
}

void Shooter::Run() {
    timer_.Start(pauses[0]);
    WMessageQueue::Current()->Run(nullptr);
}

bool Shooter::Click(WObject*, WEventData*) {
    timer_.Stop();
    field.PostMoveOntoFigure();
    heard.Arm();
    clicked_ = std::chrono::steady_clock::now();
    field.PostPressAndRelease();
    return false;
}

bool Shooter::Shot(WObject*, WMouseEventData*) {
    const auto t0 = std::chrono::steady_clock::now();
    PlayResourceSound("PENG", SND_RESOURCE, nullptr);
    blocked.push_back(Ms(std::chrono::steady_clock::now() - t0));
    latencies.push_back(heard.MsSince(clicked_));
    if (++next_ == pauses.size())
        WMessageQueue::Current()->PostQuit(0);
    else
        timer_.Start(pauses[next_]);
    return false;
}
