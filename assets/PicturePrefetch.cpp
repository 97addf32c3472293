#include "assets/PicturePrefetch.h"

#include <utility>

PicturePrefetch::PicturePrefetch(std::string name, Decoder decode)
    : name_(std::move(name)), decode_(std::move(decode)), thread_([this] {
          std::unique_lock lock(mutex_);
          Decode(lock);
      }) {
    ReadPictureResourceSize(name_.c_str(), width_, height_);
}

PicturePrefetch::~PicturePrefetch() {
    thread_.join();
}

void PicturePrefetch::Decode(std::unique_lock<std::mutex>& lock) {
    if (state_ != State::queued)
        return;
    state_ = State::decoding;
    lock.unlock();
    WBitmap bitmap;
    const bool loaded = decode_(name_.c_str(), bitmap);
    lock.lock();
    made_.set_value(bitmap);
    // The bitmap handed out meanwhile holds the picture; none is kept here for the run.
    made_ = {};
    if (state_ == State::decoding) {
        bitmap_ = std::move(bitmap);
        loaded_ = loaded;
        state_ = State::decoded;
    }
    decoded_.notify_all();
}

bool PicturePrefetch::Take(WBitmap& bitmap) {
    std::unique_lock lock(mutex_);
    Decode(lock);
    if (state_ == State::taken)
        return decode_(name_.c_str(), bitmap);
    // Without a size there is nothing to lay out ahead: the decoding has the last word.
    if (state_ == State::decoding && width_ > 0 && height_ > 0) {
        state_ = State::taken;
        bitmap = WBitmap::Later(width_, height_, std::move(later_));
        return true;
    }
    decoded_.wait(lock, [this] { return state_ != State::decoding; });
    state_ = State::taken;
    bitmap = std::move(bitmap_);
    bitmap_ = WBitmap();
    return loaded_;
}
