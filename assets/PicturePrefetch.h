#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "assets/PictureResource.h"
#include "w/media/WBitmap.h"

// A picture resource decoded on a thread of its own while the program builds what comes
// before it, for a picture that must be on the screen as soon as it can. Its size is
// read at once. Whoever takes it while the thread still decodes gets a bitmap of that
// size whose pixels are still coming (WBitmap::Later): the window can be laid out and
// shown meanwhile, and its first painting waits for the rest. A take before the thread
// has begun (a busy machine) decodes at once, so that it never waits for a thread that
// has no core.
class PicturePrefetch {
  public:
    // How the picture is decoded: LoadPictureResource, or a test's stand-in.
    using Decoder = std::function<bool(const char* name, WBitmap& bitmap)>;
    explicit PicturePrefetch(std::string name, Decoder decode = &LoadPictureResource);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    const std::string& Name() const { return name_; }
    // As LoadPictureResource of the name: the first time the thread's picture, decoded
    // or still decoding, after that decoded again.
    bool Take(WBitmap& bitmap);

  private:
    enum class State { queued, decoding, decoded, taken };
    // Decodes unless another has begun; called with the lock held, and holds it again
    // when it returns.
    void Decode(std::unique_lock<std::mutex>& lock);

    const std::string name_;
    const Decoder decode_;
    int width_ = 0;
    int height_ = 0;
    std::mutex mutex_;
    std::condition_variable decoded_;
    State state_ = State::queued;
    WBitmap bitmap_;
    bool loaded_ = false;
    std::promise<WBitmap> made_;
    std::shared_future<WBitmap> later_ = made_.get_future().share();
    // Last, so that it starts once everything it uses exists.
    std::thread thread_;
};
