/*
 * Feeds a message queue from a script and moves the virtual clock instead of waiting. Posted
 * messages gather in pending_ until Poll hands them to the queue, after the due actions have had
 * their chance to add more. Wait picks the next moment to jump to and polls again, while Sleep
 * runs the actions on its way but leaves their messages pending.
 */
#include "tests/support/ScriptedEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "w/app/WMessageQueue.h"
#include "w/media/WAudio.h"

void ScriptedEvents::At(std::uint64_t ms, std::function<void()> action) {
    actions_.emplace(ms, std::move(action));
}

void ScriptedEvents::PostInput(WHandle target, const WInput& input) {
    WMessage message;
    message.kind = WMessageKind::Input;
    message.target = target;
    message.input = input;
    Post(message);
}

void ScriptedEvents::PostQuitRequest() {
    WMessage message;
    message.kind = WMessageKind::QuitRequest;
    Post(message);
}

bool ScriptedEvents::Poll(WMessageQueue& queue) {
    RunDueActions();
    if (pending_.empty())
        return false;
    const std::vector<WMessage> arrived = std::move(pending_);
    pending_.clear();
    for (const WMessage& message : arrived)
        queue.Post(message);
    return true;
}

bool ScriptedEvents::RunDueActions() {
    bool ran = false;
    while (!actions_.empty() && actions_.begin()->first <= clock_.NowMs()) {
        // Taken out of the map before the call, because an action may add others or run a nested
        // loop that comes back here.
        auto action = std::move(actions_.begin()->second);
        actions_.erase(actions_.begin());
        action();
        ran = true;
    }
    return ran;
}

void ScriptedEvents::Wait(std::optional<std::uint64_t> deadlineMs, WMessageQueue& queue) {
    ++waits_;
    if (Poll(queue))
        return;
    if (clock_.NowMs() > limitMs_)
        return Watchdog("the test ran past its time limit");
    // Closing an idle sound device is the layer's own chore: the program waits for input
    // all the same, so the actions for an idle program come first.
    const auto soundDue = audio_ ? audio_->CloseWhenIdle() : std::nullopt;
    const bool programIdle = !deadlineMs && !idle_.empty();
    // The earliest moment wins: with a timer at 500, the sound at 300 and an action at 400, the
    // clock goes to 300.
    if (soundDue && !programIdle)
        deadlineMs = deadlineMs ? std::min(*deadlineMs, *soundDue) : *soundDue;
    const bool actionFirst =
        !actions_.empty() && (!deadlineMs || actions_.begin()->first <= *deadlineMs);
    if (actionFirst) {
        clock_.AdvanceTo(actions_.begin()->first);
    } else if (deadlineMs) {
        clock_.AdvanceTo(*deadlineMs);
    } else if (!idle_.empty()) {
        auto action = std::move(idle_.front());
        idle_.pop_front();
        action();
    } else {
        return Watchdog("the program waits for input that never comes");
    }
    Poll(queue);
}

void ScriptedEvents::Sleep(std::uint64_t ms) {
    const std::uint64_t end = clock_.NowMs() + ms;
    // The map is read afresh each round, so an action added by another one runs too if it falls
    // before the end. A quit signal leaves the clock at the action that raised it.
    while (!quitSignal_ && !actions_.empty() && actions_.begin()->first <= end) {
        clock_.AdvanceTo(actions_.begin()->first);
        RunDueActions();
    }
    if (!quitSignal_)
        clock_.AdvanceTo(end);
}

void ScriptedEvents::Watchdog(const char* why) {
    ++watchdog_;
    ADD_FAILURE() << "watchdog: " << why << " (virtual time " << clock_.NowMs() << " ms)";
    // The first three firings ask the program to quit; the fourth aborts.
    if (watchdog_ > 3)
        std::abort();
    PostQuitRequest();
}
