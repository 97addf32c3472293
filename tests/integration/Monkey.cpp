#include "tests/integration/Monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "app/MainWindow.h"
#include "settings/Form1.h"
#include "tests/highscore/HighScoreTestTable.h"
#include "tests/integration/TopWindow.h"
#include "w/app/WMessageQueue.h"
#include "w/window/WControl.h"
#include "w/window/WDialog.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"

namespace {
// The bytes of the file, or nothing when there is none (before the first save).
std::optional<std::string> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

// Exactly 18 NUL-ended strings.
bool IsCompleteTable(const std::string& bytes, std::string& why) {
    const auto nuls = std::count(bytes.begin(), bytes.end(), '\0');
    if (nuls != 18 || bytes.back() != '\0') {
        why = std::to_string(bytes.size()) + " bytes with " + std::to_string(nuls) + " NULs";
        return false;
    }
    return true;
}

// Typed text as a keyboard gives it: ASCII, umlauts and ß, the euro sign (in
// Windows-1252), and characters that Windows-1252 lacks.
constexpr std::array<const char*, 12> kTexts = {"a",
                                                "Z",
                                                "7",
                                                "\xC3\xA4",
                                                "\xC3\x9F",
                                                "\xC3\x96",
                                                " ",
                                                "\xE2\x82\xAC",
                                                "\xC5\x81",
                                                "\xE6\x97\xA5",
                                                "\xF0\x9F\x98\x80",
                                                "J\xC3\xBCrgen Gro\xC3\x9F"};

constexpr std::array<WKey, 9> kKeys = {WKey::Tab,   WKey::Enter, WKey::Escape,
                                       WKey::Space, WKey::Left,  WKey::Right,
                                       WKey::Up,    WKey::Down,  WKey::Backspace};
}  // namespace

std::string WindowName(const WForm& form) {
    if (dynamic_cast<const WMessageBox*>(&form) != nullptr) {
        return "message box";
    }
    return form.GetName().IsEmpty() ? "unnamed window" : std::string(form.GetName().View());
}

Monkey::Monkey(HeadlessSystem& system, std::mt19937& random, std::string hscPath)
    : system_(system), random_(random), hscPath_(std::move(hscPath)) {}

void Monkey::Start(std::uint64_t untilMs) {
    untilMs_ = untilMs;
    system_.Script().After(1, [this] { Step(); });
}

void Monkey::Fail(const std::string& what) {
    ADD_FAILURE() << "step " << steps_ << " at " << system_.VirtualClock().NowMs()
                  << " ms: " << what;
    failed_ = true;
}

bool Monkey::CheckInvariants(WForm*& top) {
    top = nullptr;
    WForm* running = nullptr;  // the innermost modal window whose loop runs
    int takingInput = 0;
    std::string windows;
    for (WForm* form : LiveForms()) {
        windows += WindowName(*form) + (TakesInput(*form) ? "(input) " : " ");
        if (TakesInput(*form)) {
            ++takingInput;
            top = form;
        }
        if (auto* dialog = dynamic_cast<WDialog*>(form); dialog && dialog->IsRunning()) {
            running = form;
        }
    }
    if (takingInput > 1) {
        Fail("more than one window takes input: " + windows);
    }
    if (running != nullptr && top != nullptr && top != running) {
        Fail("a window takes input while a modal one runs over it: " + windows);
    }
    WMessageQueue* queue = WMessageQueue::Current();
    if (top == nullptr && !ending_ && (queue == nullptr || !queue->NextTimerDue())) {
        Fail("no window takes input and no timer is due: the loop would wait for good: " + windows);
    }
    // The start window fills the table once the splash has gone.
    tableFilled_ = tableFilled_ || (mainForm != nullptr && mainForm->GetVisible());
    if (mainForm != nullptr && tableFilled_) {
        WHighScore& table = mainForm->highScoreTable;
        for (int p = 1; p <= WHighScore::kPlaces; ++p) {
            const int value = WHighScore::GetScoreValue(table.GetScoreText(p));
            if (table.GetScoreText(p).IsEmpty() ||
                (p > 1 && value > WHighScore::GetScoreValue(table.GetScoreText(p - 1)))) {
                Fail("the table is not nine entries in order at place " + std::to_string(p));
                break;
            }
        }
    }
    const std::optional<std::string> file = FileBytes(hscPath_);
    std::string why;
    if (file && !IsCompleteTable(*file, why)) {
        Fail("the high-score file is no complete table: " + why);
    }
    // Every change to the table is saved at once, so whenever the start window is back
    // on top the file holds what the table holds.
    if (file && top != nullptr && top == mainForm && tableFilled_ &&
        *file != hsc::FileBytes(hsc::Contents(mainForm->highScoreTable))) {
        Fail("the start window is on top, and the file does not hold the table");
    }
    if (system_.Script().WatchdogFired()) {
        Fail("the watchdog fired");
    }
    return !failed_;
}

void Monkey::Step() {
    WForm* top = nullptr;
    if (!CheckInvariants(top)) {
        ending_ = true;
        system_.Script().PostQuitRequest();
        return;
    }
    if (ending_) {
        return;
    }
    if (system_.VirtualClock().NowMs() >= untilMs_) {
        // The end of the seed's time: the program ends as on a signal, saving on the way.
        ending_ = true;
        system_.Script().PostQuitRequest();
        return;
    }
    ++steps_;
    if (top != nullptr) {
        reached_.insert(WindowName(*top));
    }
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(random_);
    // Now and then a burst of input that arrives before the program has handled any of
    // it, and now and then input to a window below the top one, which must not take it.
    const int count = roll < 5 ? 12 : 1;
    WForm* target = top;
    if (roll >= 95 || top == nullptr) {
        const std::vector<WForm*> forms = LiveForms();
        if (!forms.empty()) {
            std::uniform_int_distribution<std::size_t> which(0, forms.size() - 1);
            target = forms[which(random_)];
        }
    }
    for (int i = 0; i < count && target != nullptr; ++i) {
        Act(*target);
    }
    std::uniform_int_distribution<int> pause(5, 400);
    system_.Script().After(static_cast<std::uint64_t>(pause(random_)), [this] { Step(); });
}

void Monkey::Act(WForm& top) {
    // Ending a window is rare, so that a game can last to its end now and then; in the
    // playing field rarer still, as a game lasts at least 30 seconds.
    const bool field = WindowName(top) == "Spiel";
    std::uniform_int_distribution<int> percent(0, 9999);
    const int roll = percent(random_);
    const int endings = field ? 4 : 60;  // in 10000
    if (roll < endings) {
        switch (roll % 7) {
            case 0:
            case 1:
                system_.PressCloseBox(top);
                break;
            case 2:
            case 3:
                system_.PressKey(top, WKey::Escape);
                break;
            case 4:
            case 5:
                system_.PressKey(top, WKey::F4, WModAlt);
                break;
            default:
                // From outside, as SIGTERM or the desktop logging out asks: the program
                // ends from whatever window is open, saving on the way.
                ending_ = true;
                system_.Script().PostQuitRequest();
                break;
        }
        return;
    }
    std::uniform_int_distribution<int> kind(0, 99);
    const int k = kind(random_);
    int x = 0;
    int y = 0;
    if (k < 30) {
        PickPoint(top, x, y);
        system_.MoveMouse(top, x, y);
    } else if (k < 60) {
        Click(top);
    } else if (k < 68) {
        Drag(top);
    } else if (k < 85) {
        PressKey(top);
    } else {
        Type(top);
    }
}

void Monkey::PickPoint(WForm& top, int& x, int& y) {
    // A picture shows what there is to hit: it draws the most clicks.
    std::vector<WControl*> targets;
    for (WControl* control : top.Controls()) {
        if (control->GetVisible() && control->GetEnabled()) {
            const int weight = dynamic_cast<WPictureBox*>(control) != nullptr ? 8 : 1;
            targets.insert(targets.end(), weight, control);
        }
    }
    std::uniform_int_distribution<int> coin(0, 9);
    if (!targets.empty() && coin(random_) < 7) {
        std::uniform_int_distribution<std::size_t> which(0, targets.size() - 1);
        const WRect r = targets[which(random_)]->GetRectangle();
        std::uniform_int_distribution<int> dx(0, std::max(0, r.w - 1));
        std::uniform_int_distribution<int> dy(0, std::max(0, r.h - 1));
        x = r.x + dx(random_);
        y = r.y + dy(random_);
        return;
    }
    // Anywhere, now and then a little outside the window.
    std::uniform_int_distribution<int> ax(-10, top.GetWidth() + 10);
    std::uniform_int_distribution<int> ay(-10, top.GetHeight() + 10);
    x = ax(random_);
    y = ay(random_);
}

void Monkey::Click(WForm& top) {
    int x = 0;
    int y = 0;
    PickPoint(top, x, y);
    std::uniform_int_distribution<int> which(0, 9);
    const int w = which(random_);
    const WMouseButton button = w < 7 ? WMouseButton::Left : WMouseButton::Right;
    system_.MoveMouse(top, x, y);
    if (w == 9) {
        // A press whose release comes with some later step, or never.
        system_.PressButton(top, x, y, button);
        return;
    }
    if (w == 8) {
        system_.ReleaseButton(top, x, y, button);
        return;
    }
    system_.Click(top, x, y, button);
}

void Monkey::Drag(WForm& top) {
    int x = 0;
    int y = 0;
    PickPoint(top, x, y);
    system_.MoveMouse(top, x, y);
    system_.PressButton(top, x, y);
    std::uniform_int_distribution<int> moves(1, 6);
    std::uniform_int_distribution<int> delta(-60, 60);
    for (int i = moves(random_); i > 0; --i) {
        x += delta(random_);
        y += delta(random_);
        system_.MoveMouse(top, x, y);
    }
    system_.ReleaseButton(top, x, y);
}

void Monkey::PressKey(WForm& top) {
    std::uniform_int_distribution<int> which(0, 19);
    const int w = which(random_);
    if (w < 2) {
        system_.PressKey(top, WLetterKey('S'), WModAlt);
    } else if (w < 4) {
        system_.PressKey(top, WKey::Tab, WModShift);
    } else if (w < 5) {
        // Alt with a letter that no control of this program uses as its mnemonic.
        system_.PressKey(top, WLetterKey('Q'), WModAlt);
    } else {
        std::uniform_int_distribution<std::size_t> key(0, kKeys.size() - 1);
        WKey k = kKeys[key(random_)];
        if (k == WKey::Escape && WindowName(top) == "Spiel") {
            k = WKey::Space;  // Escape ends a game at once: its share is in Act
        }
        system_.PressKey(top, k);
    }
}

void Monkey::Type(WForm& top) {
    std::uniform_int_distribution<std::size_t> which(0, kTexts.size() - 1);
    system_.Type(top, kTexts[which(random_)]);
}
