#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Spiel.h"
#include "highscore/WHighScore.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/VirtualAudioDevice.h"
#include "tests/w/system/TempDir.h"
#include "w/app/WTimer.h"
#include "w/media/WSoundPlayer.h"
#include "w/window/WSize.h"

// The field with its controls and timers in reach of the test.
struct TestSpiel : Spiel {
    using Base = __Spiel_Base;
    SPIEL_BINDINGS(W_USING_CONTROL, W_USING_OBJECT, W_NOTHING, W_NOTHING)
};

// One request of the program to play a sound, by resource name.
struct SoundRequest {
    std::string name;
    WSoundMode mode;
    std::uint64_t atMs;
    bool played;
};

// The virtual sound device behind the program's one voice, with a log of what the
// program asked it to play.
class RecordingAudio final : public WAudio {
  public:
    RecordingAudio(WClock& clock, WEventSource& events);
    bool HasOutputDevice() const override { return true; }
    bool Play(const std::shared_ptr<const WSound>& sound, WSoundMode mode) override {
        return player_.Play(sound, mode);
    }
    bool PlayWave(std::span<const std::uint8_t> wave, WSoundMode mode) override;
    bool IsPlaying() const override { return player_.IsPlaying(); }
    std::optional<std::uint64_t> CloseWhenIdle() override { return player_.CloseWhenIdle(); }

    std::vector<SoundRequest> requests;
    // Off for a long game, whose log would grow without end.
    bool keepLog = true;

  private:
    WClock& clock_;
    WSoundPlayer player_;
};

struct GameSettings {
    std::int32_t probability = 80;
    std::int32_t stayTime = 600;
    std::int32_t playTime = 30;
    bool professional = false;
    bool twentyFourHours = false;
};

// A game on the virtual clock: the field opens at virtual time 0, the clock's UTC reading
// is utcAtStart + virtual time, and the script runs at the times it names.
class GameHarness {
  public:
    // A start in minute 0 at second 0, millisecond 0 of the UTC clock.
    static constexpr std::int64_t kMinute = 1'700'000'040'000;
    // The start at which virtual time atMs reads `readingMs` into a minute, so that a
    // figure due then is the one that reading draws.
    static std::int64_t UtcFor(std::uint64_t atMs, std::int64_t readingMs) {
        return kMinute + readingMs - static_cast<std::int64_t>(atMs);
    }

    // `screen` is in the program's pixels; the display shows them at `scale`.
    explicit GameHarness(std::int64_t utcAtStartMs = 1'700'000'000'000, WSize screen = {1024, 768},
                         std::unique_ptr<TestSpiel> field = std::make_unique<TestSpiel>(),
                         WScale scale = {});

    // Runs `action` at virtual time ms, from inside whichever loop then waits.
    void At(std::uint64_t ms, std::function<void()> action) {
        system.Script().At(ms, std::move(action));
    }
    void WhenIdle(std::function<void()> action) { system.Script().WhenIdle(std::move(action)); }
    // Opens the field with these settings and returns once it has closed.
    void Play(const GameSettings& settings);
    std::uint64_t Now() { return system.VirtualClock().NowMs(); }

    // Makes the first figure come at virtual time ms (after the key help, 3000 ms).
    void AppearAt(std::uint64_t ms) {
        At(3001, [this, ms] { spiel.timer_appear->Start(static_cast<std::uint32_t>(ms - 3001)); });
    }
    // Ends the game with Escape at virtual time ms.
    void EscapeAt(std::uint64_t ms) {
        At(ms, [this] { system.PressKey(spiel, WKey::Escape); });
    }

    // Input in the field's client pixels.
    void Click(int x, int y, WMouseButton button = WMouseButton::Left) {
        system.Click(spiel, x, y, button);
    }
    void MoveMouse(int x, int y) { system.MoveMouse(spiel, x, y); }
    // Clicks the middle of the figure where it is now.
    void ClickFigure(WMouseButton button = WMouseButton::Left);
    // The modal windows over the field while they are open, else null.
    WForm* Popup() const { return spiel.GetActivePopup(); }
    // Answers the message box with Enter and types the name into the dialog.
    void AnswerEnd(const std::string& name);

    HeadlessSystem system;
    RecordingAudio audio{system.Clock(), system.Events()};
    // The table's file lies in a folder of this game's own: a file shared with other tests
    // could be another's turn when this game saves, and the retries would move the clock.
    TempDir tableFolder;
    WHighScore table;
    std::unique_ptr<TestSpiel> field;
    TestSpiel& spiel;
    std::vector<WString> messages;  // texts of the message boxes shown
};

// The bytes "kobalwig.hsc" would hold for the table.
std::string FileBytes(WHighScore& table);
// The field and the windows over it, composed as the screen shows them, into a PNG file
// in CaptureDirectory(). The desktop draws the captions, so the dialogs show without.
bool CaptureScreenPng(const std::vector<WForm*>& backToFront, const std::string& path);
