/*
 * Plays the game unattended: a timer looks at the game every 100 ms and responds with input posted
 * to the message queue. An active popup is answered first, and figures are left alone on that
 * tick. lastRect and shootNext persist between ticks, to tell a new figure from one already seen
 * and to alternate the shots.
 */
#include "bench/BenchPlayer.h"

#include "w/app/WMessageQueue.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"

namespace {
void Post(WForm& to, WInput input) {
    WMessage message;
    message.target = to.GetHandle();
    message.input = std::move(input);
    WMessageQueue::Current()->Post(message);
}
}  // namespace

Player::Player(Spiel& s) : spiel(s) {
    timer.TimerEvent.Attach(this, &Player::Look);
    timer.Start(100);
}

bool Player::Look(WObject*, WEventData*) {
    if (WForm* popup = spiel.GetActivePopup()) {
        Answer(*popup);
        return false;
    }
    for (WControl* control : spiel.Controls()) {
        auto* figure = dynamic_cast<WPictureBox*>(control);
        // A figure counts as new when its rectangle differs from the last one noted.
        if (!figure || !figure->GetVisible() || figure->GetRectangle() == lastRect)
            continue;
        lastRect = figure->GetRectangle();
        // Flipped before the test, so from its initial true the first figure is spared and the
        // second shot.
        shootNext = !shootNext;
        if (shootNext)
            Click(lastRect.x + lastRect.w / 2, lastRect.y + lastRect.h / 2);
    }
    return false;
}

void Player::Click(int x, int y) {
    WInput input;
    input.x = x;
    input.y = y;
    input.kind = WInputKind::MouseMove;
    Post(spiel, input);
    input.button = WMouseButton::Left;
    input.kind = WInputKind::ButtonDown;
    Post(spiel, input);
    input.kind = WInputKind::ButtonUp;
    Post(spiel, input);
}

void Player::Answer(WForm& popup) {
    WInput input;
    // Anything but a message box is taken for the name entry and gets its text before Enter.
    if (!dynamic_cast<WMessageBox*>(&popup)) {
        input.kind = WInputKind::Text;
        input.text = "Bench";
        Post(popup, input);
    }
    input.kind = WInputKind::KeyDown;
    input.key = WKey::Enter;
    Post(popup, input);
    input.kind = WInputKind::KeyUp;
    Post(popup, input);
}
