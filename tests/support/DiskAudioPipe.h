#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>

// SDL's disk audio driver writing into a pipe of a scratch folder, read on a thread of its
// own: each read hands what the devices wrote on to `heard`, on that thread, as it arrives.
// Set up before SDL's audio starts; it points SDL_AUDIODRIVER and SDL_DISKAUDIOFILE there.
class DiskAudioPipe {
  public:
    using Heard = std::function<void(std::span<const std::uint8_t> bytes)>;

    explicit DiskAudioPipe(Heard heard);
    ~DiskAudioPipe();
    DiskAudioPipe(const DiskAudioPipe&) = delete;
    DiskAudioPipe& operator=(const DiskAudioPipe&) = delete;

  private:
    void Read();

    Heard heard_;
    std::string dir_;
    std::string path_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};
