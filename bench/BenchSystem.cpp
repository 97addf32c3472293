/*
 * Wraps the real SDL display, windows and sound output in forwarding layers that measure as they
 * pass calls on. A window's Present goes to SDL first and then runs the callback held in
 * BenchSystem; sound calls are timed into a shared worst value, and waves that played are noted in
 * a list. The layers hold references to those BenchSystem members, not copies, so a callback set
 * later also reaches windows that already exist, and the layers must go before the members do.
 */
#include "bench/BenchSystem.h"

#include <algorithm>
#include <string>

#include "tests/support/RunInProgram.h"
#include "w/media/WSoundPlayer.h"
#include "w/platform/sdl/WSdlAudioDevice.h"
#include "w/platform/sdl/WSdlDisplay.h"
#include "w/platform/sdl/WSdlEvents.h"
#include "w/platform/sdl/WSdlQuitSignals.h"

// Whole milliseconds since the epoch, rounded down: 2.7 ms after it gives 2 here and 2700 from
// NowUs. Both use the steady clock, so setting the system's time does not move them.
std::uint64_t BenchClock::NowMs() const {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - epoch_)
                                          .count());
}

std::uint64_t BenchClock::NowUs() const {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - epoch_)
                                          .count());
}

std::int64_t BenchClock::UtcMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

namespace {
class TimedWindow final : public WNativeWindow {
  public:
    TimedWindow(std::unique_ptr<WNativeWindow> inner, const std::function<void()>& presented)
        : inner_(std::move(inner)), presented_(presented) {}
    void SetTitle(const WString& title) override { inner_->SetTitle(title); }
    void SetBounds(const WRect& bounds) override { inner_->SetBounds(bounds); }
    void SetVisible(bool visible) override { inner_->SetVisible(visible); }
    void Raise() override { inner_->Raise(); }
    void SetOwner(WNativeWindow& owner) override {
        // The inner window needs the owner's inner window, not its layer. The cast holds because
        // TimedDisplay wraps each window it creates; an owner of another type would break it.
        inner_->SetOwner(*static_cast<TimedWindow&>(owner).inner_);
    }
    void SetIcons(const WBitmap& large, const WBitmap& small) override {
        inner_->SetIcons(large, small);
    }
    WPixelSpan Framebuffer() override { return inner_->Framebuffer(); }
    void Present(const WCanvas& canvas, std::span<const WRect> dirty) override {
        inner_->Present(canvas, dirty);
        // An empty callback is skipped, since calling an empty std::function throws.
        if (presented_)
            presented_();
    }

  private:
    std::unique_ptr<WNativeWindow> inner_;
    const std::function<void()>& presented_;
};

class TimedDisplay final : public WDisplay {
  public:
    TimedDisplay(std::unique_ptr<WSdlDisplay> inner, const std::function<void()>& presented)
        : inner_(std::move(inner)), presented_(presented) {}
    std::unique_ptr<WNativeWindow> CreateNativeWindow(WHandle handle, const WWindowKind& kind,
                                                      const WString& title,
                                                      const WRect& bounds) override {
        auto window = inner_->CreateNativeWindow(handle, kind, title, bounds);
        if (!window)
            return nullptr;
        return std::make_unique<TimedWindow>(std::move(window), presented_);
    }
    WScale Scale() const override { return inner_->Scale(); }
    WRect ScreenBounds() override { return inner_->ScreenBounds(); }
    WRect WorkArea() override { return inner_->WorkArea(); }
    WFontEngine& Fonts() override { return inner_->Fonts(); }
    std::unique_ptr<WNativeCursor> CreateCursor(const WCursorImage& image) override {
        return inner_->CreateCursor(image);
    }
    void ShowCursor(WNativeCursor* cursor) override { inner_->ShowCursor(cursor); }
    void SetClipboardText(const std::string& utf8) override { inner_->SetClipboardText(utf8); }
    std::string ClipboardText() override { return inner_->ClipboardText(); }
    WSdlDisplay* Sdl() { return inner_.get(); }

  private:
    std::unique_ptr<WSdlDisplay> inner_;
    const std::function<void()>& presented_;
};

// The sound output, timing every call that does not wait by design.
class TimedAudio final : public WAudio {
  public:
    TimedAudio(std::unique_ptr<WAudio> inner, double& worstMs, std::vector<BenchSoundCall>& sounds)
        : inner_(std::move(inner)), worstMs_(worstMs), sounds_(sounds) {}
    bool HasOutputDevice() const override { return inner_->HasOutputDevice(); }
    bool Play(const std::shared_ptr<const WSound>& sound, WSoundMode mode) override {
        return Timed(mode != WSoundMode::Sync, [&] { return inner_->Play(sound, mode); });
    }
    bool PlayWave(std::span<const std::uint8_t> wave, WSoundMode mode) override {
        // Stamped before the call, since a synchronous wave returns only once it has ended. The
        // entry keeps a span, not the bytes, so the wave's memory must outlive the list.
        const BenchTime at = std::chrono::steady_clock::now();
        const bool played =
            Timed(mode != WSoundMode::Sync, [&] { return inner_->PlayWave(wave, mode); });
        if (played)
            sounds_.push_back({at, wave, mode});
        return played;
    }
    bool IsPlaying() const override {
        return Timed(true, [&] { return inner_->IsPlaying(); });
    }
    std::optional<std::uint64_t> CloseWhenIdle() override {
        std::optional<std::uint64_t> again;
        // The result wanted is not a bool, so it leaves through the captured variable; the
        // returned true only suits Timed.
        Timed(true, [&] {
            again = inner_->CloseWhenIdle();
            return true;
        });
        return again;
    }

  private:
    template <class Call>
    bool Timed(bool counts, Call call) const {
        const auto t0 = std::chrono::steady_clock::now();
        const bool result = call();
        // Keeps the maximum, not a sum: calls of 0.2, 1.5 and 0.4 ms leave 1.5. A synchronous play
        // is still run, but not counted.
        if (counts)
            worstMs_ = std::max(worstMs_, Ms(std::chrono::steady_clock::now() - t0));
        return result;
    }
    std::unique_ptr<WAudio> inner_;
    double& worstMs_;
    std::vector<BenchSoundCall>& sounds_;
};

}  // namespace

BenchSystem::BenchSystem() : signals_(std::make_unique<WSdlQuitSignals>()) {
    std::string whyNot;
    auto sdl = WSdlDisplay::OpenDesktop(whyNot);
    // Taken before sdl is moved into the timed layer, because the event source below gets the SDL
    // display itself. It is null when no desktop opens, and display_ then stays null too.
    WSdlDisplay* raw = sdl.get();
    if (sdl) {
        sdl->WatchedBy(*signals_);
        signals_->Arm();
        display_ = std::make_unique<TimedDisplay>(std::move(sdl), presented_);
    }
    // As the program does: the event source closes the idle sound device when it waits.
    audio_ = std::make_unique<TimedAudio>(
        std::make_unique<WSoundPlayer>(WSdlAudioDevice::Create(clock_)), audioWorstMs_, sounds_);
    events_ = std::make_unique<WSdlEvents>(clock_, raw, audio_.get(), signals_.get());
}

BenchSystem::~BenchSystem() {
    // The layers go while presented_, audioWorstMs_ and sounds_ still exist. Those are declared
    // after the pointers, so without these resets they would be destroyed first, leaving the
    // layers with dangling references.
    audio_.reset();
    events_.reset();
    display_.reset();
    signals_.reset();
}

WEventSource& BenchSystem::Events() {
    return *events_;
}

void RunBench(BenchSystem& system, const std::function<void()>& body) {
    RunInProgram(system, body);
}
