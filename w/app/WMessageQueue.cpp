/*
 * Runs the message loop of one thread: each pass of Run does one unit of work, taken in the order
 * message, paint, due timer, wait. Receivers are held by handle and looked up at the moment of
 * delivery, so a message or paint request whose handle is no longer registered is dropped. Nested
 * loops share the same queue, timers and quit flags, while each Run keeps its own exit code and
 * its own note of having closed its host.
 */
#include "w/app/WMessageQueue.h"

#include <algorithm>

namespace {
thread_local WMessageQueue* currentQueue = nullptr;
}

WMessageQueue::WMessageQueue(WClock& clock, WEventSource& source)
    : clock_(clock), source_(source), previous_(currentQueue) {
    // Queues on a thread nest like a stack: the constructor saved the outer one in previous_, so
    // they must be destroyed in reverse order of creation.
    currentQueue = this;
}

WMessageQueue::~WMessageQueue() {
    // The entries move to a local vector first, so a target that calls UnregisterTimer from
    // OnTimerDropped cannot disturb this iteration.
    for (const TimerEntry& entry : std::vector<TimerEntry>(std::move(timers_)))
        entry.target->OnTimerDropped(entry.id);
    currentQueue = previous_;
}

WMessageQueue* WMessageQueue::Current() {
    return currentQueue;
}

WHandle WMessageQueue::Register(WMessageTarget* target) {
    const WHandle handle = nextHandle_++;
    targets_[handle] = target;
    return handle;
}

void WMessageQueue::Unregister(WHandle handle) {
    targets_.erase(handle);
}

WMessageTarget* WMessageQueue::Find(WHandle handle) const {
    const auto it = targets_.find(handle);
    return it == targets_.end() ? nullptr : it->second;
}

std::vector<WMessageTarget*> WMessageQueue::Targets() const {
    std::vector<std::pair<WHandle, WMessageTarget*>> ordered(targets_.begin(), targets_.end());
    // Handles are handed out in rising order, so sorting by handle gives order of registration,
    // which the unordered map does not keep.
    std::sort(ordered.begin(), ordered.end());
    std::vector<WMessageTarget*> out;
    for (const auto& entry : ordered)
        out.push_back(entry.second);
    return out;
}

void WMessageQueue::Post(const WMessage& message) {
    messages_.push_back(message);
}

void WMessageQueue::PostClose(WHandle target) {
    WMessage message;
    message.kind = WMessageKind::Close;
    message.target = target;
    Post(message);
}

void WMessageQueue::PostQuit(int exitCode) {
    WMessage message;
    message.kind = WMessageKind::Quit;
    message.exitCode = exitCode;
    Post(message);
}

int WMessageQueue::Run(WLoopHost* host) {
    ++depth_;
    int exitCode = 0;
    bool closedForQuit = false;
    for (;;) {
        if (host && host->IsLoopEnded())
            break;
        quitRequested_ = quitRequested_ || source_.QuitPending();
        if (quitRequested_ && !closedForQuit) {
            // This flag is local while quitRequested_ belongs to the queue: each running loop
            // closes its own host exactly once, yet all of them see the same request.
            closedForQuit = true;
            SaveForQuit();
            if (host) {
                host->CloseForQuitRequest();
            } else {
                CloseModelessForQuit();
            }
            // Closing may already have ended the host, so IsLoopEnded is asked again before
            // anything else is handled or waited for.
            continue;
        }
        const Step step = HandleNext(host, exitCode);
        if (step != Step::Continue)
            break;
    }
    --depth_;
    return exitCode;
}

WMessageQueue::Step WMessageQueue::HandleNext(WLoopHost* host, int& exitCode) {
    if (messages_.empty())
        source_.Poll(*this);
    if (!messages_.empty()) {
        // Copied and removed before handling, because the handler may post messages or run a
        // nested loop on this same deque.
        const WMessage message = messages_.front();
        messages_.pop_front();
        return HandleMessage(message, host, exitCode);
    }
    if (PaintPending())
        return Step::Continue;
    if (FireDueTimer())
        return Step::Continue;
    source_.Wait(NextTimerDue(), *this);
    return Step::Continue;
}

WMessageQueue::Step WMessageQueue::HandleMessage(const WMessage& message, WLoopHost* host,
                                                 int& exitCode) {
    switch (message.kind) {
        case WMessageKind::Quit:
            exitCode = message.exitCode;
            // The repost goes to the back, so messages already queued are handled by the outer
            // loop before it meets the quit.
            if (host)
                Post(message);
            return host ? Step::EndLoop : Step::Quit;
        case WMessageKind::QuitRequest:
            quitRequested_ = true;
            return Step::Continue;
        case WMessageKind::Input:
        case WMessageKind::Close:
            if (WMessageTarget* target = Find(message.target))
                target->OnMessage(message);
            return Step::Continue;
    }
    return Step::Continue;
}

void WMessageQueue::SaveForQuit() {
    if (savedForQuit_)
        return;
    // Set before the calls, so a nested loop started from OnEndSession does not save a second
    // time.
    savedForQuit_ = true;
    for (WMessageTarget* target : Targets())
        target->OnEndSession();
    source_.QuitSaved();
}

// Closing may post the quit message itself; if no window does, the program still ends.
void WMessageQueue::CloseModelessForQuit() {
    if (modelessClosedForQuit_)
        return;
    modelessClosedForQuit_ = true;
    std::vector<WHandle> handles;
    for (const auto& [handle, target] : targets_) {
        if (target->ClosesOnQuitRequest())
            handles.push_back(handle);
    }
    std::sort(handles.begin(), handles.end());
    for (const WHandle handle : handles)
        PostClose(handle);
    // Queued after the close requests, so with windows 3 and 7 the order is Close 3, Close 7,
    // Quit.
    PostQuit(0);
}

WTimerId WMessageQueue::RegisterTimer(WTimerTarget& target, std::uint32_t intervalMs) {
    const WTimerId id = nextTimer_++;
    timers_.push_back({id, &target, intervalMs, clock_.NowMs() + intervalMs});
    return id;
}

bool WMessageQueue::UnregisterTimer(WTimerId id) {
    return std::erase_if(timers_, [id](const TimerEntry& entry) { return entry.id == id; }) > 0;
}

std::optional<std::uint64_t> WMessageQueue::NextTimerDue() const {
    if (timers_.empty())
        return std::nullopt;
    return std::min_element(timers_.begin(), timers_.end(),
                            [](const TimerEntry& a, const TimerEntry& b) { return a.due < b.due; })
        ->due;
}

bool WMessageQueue::FireDueTimer() {
    const std::uint64_t now = clock_.NowMs();
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        // The earliest due timer wins; on a tie the strict comparison keeps the one registered
        // first.
        if (it->due <= now && (due == timers_.end() || it->due < due->due))
            due = it;
    }
    if (due == timers_.end())
        return false;
    // Counted from now, not from the missed time: with interval 100 and due 1000, firing at 1350
    // sets the next tick to 1450.
    due->due = now + due->interval;
    // The handler may register and unregister timers: nothing of the entry is read after.
    due->target->OnTimer(due->id);
    return true;
}

void WMessageQueue::RequestPaint(WHandle target) {
    if (std::find(paintRequests_.begin(), paintRequests_.end(), target) == paintRequests_.end())
        paintRequests_.push_back(target);
}

bool WMessageQueue::PaintPending() {
    if (paintRequests_.empty())
        return false;
    // Taking the list first means a repaint requested inside OnPaint waits for a later pass, after
    // any queued messages.
    const std::vector<WHandle> requests = std::move(paintRequests_);
    paintRequests_.clear();
    for (const WHandle handle : requests) {
        if (WMessageTarget* target = Find(handle))
            target->OnPaint();
    }
    return true;
}
