#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "w/media/WBitmap.h"

// A picture resource decoded on a thread of its own while the program builds what comes
// before it, for a picture that must be on the screen as soon as it can. Whoever takes it
// waits only for the rest of the decoding, or decodes it at once if the thread has not
// begun yet (a busy machine), so that it never waits for a thread that has no core.
class PicturePrefetch {
  public:
    explicit PicturePrefetch(std::string name);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    const std::string& Name() const { return name_; }
    // As LoadPictureResource of the name: the first time the decoded picture, after
    // that decoded again.
    bool Take(WBitmap& bitmap);

  private:
    enum class State { queued, decoding, decoded, taken };
    // Decodes unless another has begun; called with the lock held, and holds it again
    // when it returns.
    void Decode(std::unique_lock<std::mutex>& lock);

    const std::string name_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    State state_ = State::queued;
    WBitmap bitmap_;
    bool loaded_ = false;
    // Last, so that it starts once everything it uses exists.
    std::thread thread_;
};
