/*
 * Runs a whole game on the virtual clock and plays the player's part. Play hands the settings to
 * the field and returns only once it has closed, so clicks, keys and dialog answers must be queued
 * in the script beforehand. Sounds pass through a recorder that notes the request, unless its log
 * is off, and then hands it to the virtual device. Two free functions turn the result into
 * something to compare or look at: the table's file bytes and a picture of stacked windows.
 */
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "highscore/eintrag.h"
#include "tests/support/RunInProgram.h"
#include "w/media/WModule.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"

namespace {
constexpr const char* kSoundNames[] = {"AHH",    "AUA",    "BUH",  "BUMM", "FORT", "HALLO",
                                       "HILFE1", "HILFE2", "KUCK", "PENG", "WAFFE"};

// Compares addresses, not contents: a name fits when the wave is the program's own resource data.
// A copy with equal bytes gives "?".
std::string SoundName(std::span<const std::uint8_t> wave) {
    for (const char* name : kSoundNames) {
        if (WModule::Program().Find(WResourceType::Wave, name).data() == wave.data())
            return name;
    }
    return "?";
}
}  // namespace

RecordingAudio::RecordingAudio(WClock& clock, WEventSource& events)
    : clock_(clock), player_(std::make_unique<VirtualAudioDevice>(clock, events)) {}

bool RecordingAudio::PlayWave(std::span<const std::uint8_t> wave, WSoundMode mode) {
    if (!keepLog)
        return player_.PlayWave(wave, mode);
    requests.push_back({SoundName(wave), mode, clock_.NowMs(), false});
    // An index, because a request logged while this one plays may reallocate the vector and would
    // leave a reference dangling.
    const std::size_t at = requests.size() - 1;
    const bool played = player_.PlayWave(wave, mode);
    requests[at].played = played;
    return played;
}

GameHarness::GameHarness(std::int64_t utcAtStartMs, WSize screen, std::unique_ptr<TestSpiel> field_,
                         WScale scale)
    : system(utcAtStartMs, scale), field(std::move(field_)), spiel(*field) {
    system.SetScreen({0, 0, screen.w, screen.h}, {0, 0, screen.w, screen.h});
    system.SetAudio(&audio);
    EXPECT_TRUE(tableFolder.IsValid());
    // EXPECT_TRUE only records the failure and goes on, so the path needs its own check.
    if (tableFolder.IsValid())
        table.SetFileLocation({WString(tableFolder.Path("kobalwig")), {}, false});
    table.SetDefaults();
}

void GameHarness::Play(const GameSettings& s) {
    spiel.SetSettings(s.probability, s.stayTime, s.playTime, &table, s.professional,
                      s.twentyFourHours);
    RunInProgram(system, [&] { spiel.Create(nullptr); });
    EXPECT_FALSE(system.Script().WatchdogFired());
}

void GameHarness::ClickFigure(WMouseButton button) {
    const WRect r = spiel.pictb_1->GetRectangle();
    Click(r.x + r.w / 2, r.y + r.h / 2, button);
}

void GameHarness::AnswerEnd(const std::string& name) {
    WhenIdle([this] {
        auto* box = dynamic_cast<WMessageBox*>(Popup());
        ASSERT_NE(box, nullptr) << "no message box at the end";
        messages.push_back(box->MessageLabel()->GetText());
        system.PressKey(*box, WKey::Enter);
    });
    // Queued behind the message box step. A score that does not enter brings no name dialog, and
    // this step then does nothing. The name is copied, since the step runs after this call has
    // returned.
    WhenIdle([this, name] {
        auto* dlg = dynamic_cast<eintrag*>(Popup());
        if (!dlg)
            return;
        system.Type(*dlg, name);
        system.PressKey(*dlg, WKey::Enter);
    });
}

std::string FileBytes(WHighScore& table) {
    const TempDir folder;
    table.SaveToFile(WString(folder.Path("kobalwig.hsc")));
    return folder.Read("kobalwig.hsc").value_or("");
}

bool CaptureScreenPng(const std::vector<WForm*>& backToFront, const std::string& path) {
    if (backToFront.empty())
        return false;
    const WRect screen = backToFront.front()->GetRectangle();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(screen.w) * screen.h, 0xFF000000u);
    for (WForm* form : backToFront) {
        form->PaintNow();
        const WCanvas& canvas = form->Canvas();
        const WRect r = form->GetRectangle();
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                // From the window's pixel to the picture's: with the first window at 0, 0 and a
                // box at x 300, the box's column 5 lands in column 305. What sticks out is cut
                // off, and later windows overwrite earlier ones.
                const int sx = r.x - screen.x + x;
                const int sy = r.y - screen.y + y;
                if (sx >= 0 && sy >= 0 && sx < screen.w && sy < screen.h)
                    pixels[static_cast<std::size_t>(sy) * screen.w + sx] =
                        canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + x];
            }
        }
    }
    const std::filesystem::path where = std::filesystem::path(CaptureDirectory()) / path;
    return WritePng(where.string(), screen.w, screen.h, pixels.data());
}
