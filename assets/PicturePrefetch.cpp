#include "assets/PicturePrefetch.h"

#include <utility>

#include "assets/PictureResource.h"

PicturePrefetch::PicturePrefetch(std::string name)
    : name_(std::move(name)), thread_([this] {
          std::unique_lock lock(mutex_);
          Decode(lock);
      }) {}

PicturePrefetch::~PicturePrefetch() {
    thread_.join();
}

void PicturePrefetch::Decode(std::unique_lock<std::mutex>& lock) {
    if (state_ != State::queued)
        return;
    state_ = State::decoding;
    lock.unlock();
    WBitmap bitmap;
    const bool loaded = LoadPictureResource(name_.c_str(), bitmap);
    lock.lock();
    bitmap_ = std::move(bitmap);
    loaded_ = loaded;
    state_ = State::decoded;
    decoded_.notify_all();
}

bool PicturePrefetch::Take(WBitmap& bitmap) {
    std::unique_lock lock(mutex_);
    Decode(lock);
    decoded_.wait(lock, [this] { return state_ != State::decoding; });
    if (state_ == State::taken)
        return LoadPictureResource(name_.c_str(), bitmap);
    state_ = State::taken;
    bitmap = std::move(bitmap_);
    bitmap_ = WBitmap();
    return loaded_;
}
