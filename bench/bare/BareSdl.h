#pragma once

#include <chrono>
#include <cstdint>

class WBitmap;
struct SDL_Window;
struct SDL_Surface;

// Bare SDL doing the least each measured job needs, for the benchmarks to hold the layer
// against in the same run.
class BareWindow {
  public:
    // A borderless window at the screen's top left and the figure in the window
    // surface's format.
    explicit BareWindow(const WBitmap& figure, int width = 1920, int height = 1080);
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    // In front of every other window, as a window being measured must be: the X server
    // skips the copy to a window that another covers.
    void Raise();
    // Black over the whole surface, the figure, the whole surface to the screen. Black
    // goes in as the layer's canvas fills, so that both sides fill alike.
    void FullFrame();
    // Waits for SDL's events until `due`, then moves the figure: black where it was, the
    // figure where it goes, those two rectangles to the screen.
    void MoveAt(std::chrono::steady_clock::time_point due, int x, int y);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* figure_ = nullptr;
    int x_ = 800;
    int y_ = 400;
};

// One SDL audio device at 44.1 kHz, 16-bit stereo, with 4096-frame (93 ms)
// buffers, whose callback plays a tone when told to.
class BareAudio {
  public:
    // `open`: the device opens at once and stays open.
    explicit BareAudio(bool open = true);
    ~BareAudio();
    BareAudio(const BareAudio&) = delete;
    BareAudio& operator=(const BareAudio&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // The tone starts with the next buffer the device asks for.
    void Play();
    // Opens a fresh device and plays the tone on it, as the program does for each sound.
    void PlayFresh();
    // Closes the device, as the program does off the thread that plays.
    void Close();
    // What closing and opening again costs the thread that does it.
    double CloseMs();
    double OpenMs();

  private:
    bool Open();
    static void Callback(void* self, std::uint8_t* stream, int length);

    std::uint32_t device_ = 0;
    int left_ = 0;
};

// Bare SDL idling as a game between figures does: a 1920 x 1080 window, an open audio
// device, and a wake once a second. Returns the CPU it took, in per cent of one core.
double BareIdleCpuPercent(int seconds);
// What a bare SDL program with one 1920 x 1080 window surface shown holds, in MB.
double BareWindowMemoryMb();
