/*
 * Fires a series of shots through the message loop and measures each one. Run starts the timer for
 * the first pause; Click then posts input onto the figure, whose button event calls Fire. Fire
 * plays the sound, records the times and either starts the timer for the next pause or ends the
 * loop.
 */
#include "bench/Shooter.h"

#include "assets/PlayResourceSound.h"
#include "w/app/WMessageQueue.h"

Shooter::Shooter(BenchField& field, FirstHeard& heard, std::vector<std::uint32_t> pauses,
                 std::function<void(const Shot&)> afterShot)
    : field_(field), heard_(heard), pauses_(std::move(pauses)), afterShot_(std::move(afterShot)) {
    timer_.TimerEvent.Attach(this, &Shooter::Click);
    field_.figure.LeftButtonDownEvent.Attach(this, &Shooter::Fire);
}

Shooter::~Shooter() {
    field_.figure.LeftButtonDownEvent.Detach(this, &Shooter::Fire);
}

void Shooter::Run() {
    // With no pauses no shot would ever come to end the loop.
    if (pauses_.empty())
        return;
    timer_.Start(pauses_[0]);
    WMessageQueue::Current()->Run(nullptr);
}

bool Shooter::Click(WObject*, WEventData*) {
    timer_.Stop();
    field_.PostMoveOntoFigure();
    heard_.Arm();
    clicked_ = std::chrono::steady_clock::now();
    field_.PostPressAndRelease();
    return false;
}

bool Shooter::Fire(WObject*, WMouseEventData*) {
    Shot shot;
    shot.clicked = clicked_;
    PlayResourceSound("PENG", SND_RESOURCE, nullptr);
    shot.returned = std::chrono::steady_clock::now();
    shot.firstMs = heard_.MsSince(clicked_);
    shots_.push_back(shot);
    if (afterShot_)
        afterShot_(shot);
    if (shots_.size() == pauses_.size()) {
        WMessageQueue::Current()->PostQuit(0);
    } else {
        // The number of shots done is the index of the next pause: after the first of three,
        // pauses_[1] is started.
        timer_.Start(pauses_[shots_.size()]);
    }
    return false;
}
