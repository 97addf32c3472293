#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <SDL.h>

class WSdlAudioDevice;

// One opened SDL device, and the owner its callback fills for.
struct WSdlAudioSlot {
    WSdlAudioDevice* owner = nullptr;
    SDL_AudioDeviceID id = 0;
};

// Closes SDL audio devices on a thread of its own. SDL lets a device drain for two of its
// buffers before it closes, so a close takes a while; the next sound's open must not
// wait behind it. A slot lives until its device has closed, since the device's callback
// reads it until then.
class WSdlAudioCloser {
  public:
    WSdlAudioCloser();
    // Closes what is left, and waits for that.
    ~WSdlAudioCloser();
    WSdlAudioCloser(const WSdlAudioCloser&) = delete;
    WSdlAudioCloser& operator=(const WSdlAudioCloser&) = delete;

    void Close(std::unique_ptr<WSdlAudioSlot> slot);
    // Waits, at most `limit`, until every device given has closed.
    bool WaitUntilClosed(std::chrono::milliseconds limit);
    // Closes what is left and ends the thread, waiting at most `limit`. False when a
    // sound server that stopped answering holds a close: the thread then runs on alone,
    // and the closer must stay as it is until the process ends.
    bool StopWithin(std::chrono::milliseconds limit);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<WSdlAudioSlot>> waiting_;
    bool stop_ = false;
    bool ended_ = false;
    bool closing_ = false;
    std::thread thread_;
};
