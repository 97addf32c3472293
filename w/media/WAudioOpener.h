#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "w/media/WAudioOutput.h"

// The thread that starts a sound output, opens a fresh stream for each sound and closes
// it once the sound has been heard. An open output keeps the platform's thread and the
// desktop's sound server waking, so it is open only while a sound plays; a fresh stream
// for each sound lets the streams take big buffers, which wake seldom, while a sound
// still starts within milliseconds rather than behind what played before. Starting,
// opening and closing can take a while (closing joins the platform's thread; a sound
// server may not answer at all), so all of them happen on this thread: no call here
// waits for any of them without a bound. Times are milliseconds of the program's clock.
class WAudioOpener {
  public:
    // How long after the opener was made a caller waits, at most, for the output's start
    // before the program goes on without sound; the start goes on meanwhile.
    static constexpr auto kStartLimit = std::chrono::milliseconds(1500);
    // A sound heard later than planned (a slow open): how soon to ask again.
    static constexpr std::uint64_t kLateMs = 25;

    explicit WAudioOpener(WAudioOutput& output);
    // Closes the output if it is open, and waits for that.
    ~WAudioOpener();
    WAudioOpener(const WAudioOpener&) = delete;
    WAudioOpener& operator=(const WAudioOpener&) = delete;

    // Whether the output has started; waits for its start until kStartLimit after the
    // opener was made, or until `quit`.
    bool WaitStarted(std::stop_token quit) const;
    // A sound is about to play until `untilMs`: the output opens a fresh stream for it.
    void Use(std::uint64_t untilMs);
    // Closes the output once the last sound's end has passed and nothing plays. Returns
    // the time at which to ask again; none while nothing could close.
    std::optional<std::uint64_t> CloseWhenHeard(std::uint64_t nowMs, bool playing);
    // Whether the output should be open now; it follows as soon as its thread can.
    bool WantsOpen() const;
    // Whether the thread has done all it was asked to, and rests.
    bool Settled() const;
    // Ends the thread, closing the output, and waits for that at most `limit`. False when
    // the thread is still held inside the platform: it then runs on alone, and this
    // opener and its output must stay as they are until the process ends.
    bool StopWithin(std::chrono::milliseconds limit);

  private:
    enum class Start { Pending, Started, Failed };
    void Run();
    void Follow(std::unique_lock<std::mutex>& lock);

    WAudioOutput& output_;
    const std::chrono::steady_clock::time_point made_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    Start start_ = Start::Pending;
    bool want_ = false;
    bool open_ = false;
    bool stop_ = false;
    bool ended_ = false;
    // A sound came since the stream open now was opened.
    bool fresh_ = false;
    bool switching_ = false;
    // Counts the requests to open, so that one made during a failed open is not lost.
    std::uint64_t requests_ = 0;
    std::uint64_t lastUseMs_ = 0;
    std::thread thread_;
};
