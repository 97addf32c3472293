#include "highscore/WHighScore.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "highscore/HighScoreLocation.h"
#include "w/app/WMachine.h"
#include "w/app/WSystemTime.h"
#include "w/core/WIntegerText.h"
#include "w/system/WFileStart.h"
#include "w/system/WOwnedLinks.h"

namespace {
struct Default {
    const char* name;
    const char* score;
};

constexpr std::array<Default, WHighScore::kPlaces> kDefaults = {{
    {"glumm optimuffke", "100 punkte"},
    {"tilla wumm", "95 punkte"},
    {"ferko lamm", "90 punkte"},
    {"rubi kess", "85 punkte"},
    {"uffo pi-mahl", "80 punkte"},
    {"gnarz vom berg", "75 punkte"},
    {"kleckerbolz", "70 punkte"},
    {"lumenBoy", "65 punkte"},
    {"flinke feder", "60 punkte"},
}};

std::size_t IndexOf(int place) {
    assert(place >= 1 && place <= WHighScore::kPlaces);
    return static_cast<std::size_t>(place - 1);
}

// Shifts the entries from index on down by one, dropping the last, and stores value.
void InsertAt(WArray<WString>& column, std::size_t index, const WString& value) {
    for (std::size_t i = column.GetCount() - 1; i > index; --i) {
        column[i] = column[i - 1];
    }
    column[index] = value;
}

constexpr std::size_t kStrings = 2 * WHighScore::kPlaces;

// The table's end: just past the 18th NUL. Whatever follows is no part of the table and
// is never read, however large the file.
std::size_t TableEnd(std::string_view bytes) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < kStrings; ++i) {
        const std::size_t nul = bytes.find('\0', end);
        if (nul == std::string_view::npos) {
            return std::string_view::npos;
        }
        end = nul + 1;
    }
    return end;
}

WFileFormat TableFormat() {
    return {WHighScore::kLargestFile, TableEnd};
}

// Earlier versions of the game took turns by a lock file beside the table.
constexpr char kOlderLockEnding[] = ".lock";

// After a turn that another game kept from us, the next is tried this much later on the
// program's clock, a few times: with the first turn's own wait for a live game, a save
// that finds the lock held freezes the game for two seconds, and a quit for no more than
// that wait, since the pauses end once a quit is asked for.
constexpr int kRetries = 4;
constexpr std::uint32_t kRetryPauseMs = 250;

// A quit comes within a second of its signal, so a save then waits for a live game's
// turn only briefly.
constexpr int kLiveSaveAtQuitMs = 250;

int LiveSaveWaitMs() {
    WMachine* machine = WMachine::Current();
    return machine != nullptr && machine->Events().QuitPending() ? kLiveSaveAtQuitMs
                                                                 : WHighScore::kLiveSaveMs;
}

// A turn that a later one may win: the lock kept or unusable for a while, or a write
// that failed (an older game may have taken our temporary file away as its own left one).
bool MayWinLater(WSharedFileUpdate update) {
    return update == WSharedFileUpdate::Busy || update == WSharedFileUpdate::NoLock ||
           update == WSharedFileUpdate::NotWritten;
}

// The 18 NUL-terminated strings at the start of bytes; those past the end are empty,
// and the string that the end cuts off keeps what it has.
std::array<std::string_view, kStrings> SplitStrings(std::string_view bytes) {
    std::array<std::string_view, kStrings> strings;
    for (std::string_view& text : strings) {
        const std::size_t end = bytes.find('\0');
        text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return strings;
}
}  // namespace

WHighScore::WHighScore() {
    names.SetCount(kPlaces);
    scoreTexts.SetCount(kPlaces);
}

WHighScore::~WHighScore() = default;

void WHighScore::SetDefaults() {
    for (std::size_t i = 0; i < kDefaults.size(); ++i) {
        names[i] = kDefaults[i].name;
        scoreTexts[i] = kDefaults[i].score;
    }
}

WString WHighScore::FilePath(HighScoreUse use) const {
    return HighScoreFilePath(use, location_ ? *location_ : ProgramHighScorePlaces());
}

void WHighScore::LoadFromFile() {
    const WString path = FilePath(HighScoreUse::Load);
    if (!path.IsEmpty()) {
        LoadFromFile(path);
    }
}

void WHighScore::LoadFromFile(const WString& path) {
    const WOwnedLinkTarget file = FollowOwnedLinks(path);
    if (!file.trusted) {
        return;
    }
    const WFileContents contents = ReadFileStart(file.path, TableFormat(), WLinks::Refuse);
    if (contents.outcome != WReadOutcome::Read) {
        return;
    }
    SetFromBytes(contents.bytes);
    unsaved.clear();
}

WHighScore::SaveResult WHighScore::SaveToFile() {
    const WString path = FilePath(HighScoreUse::Save);
    if (path.IsEmpty()) {
        return {unsaved.empty(), path};
    }
    WSharedFileUpdate update = SaveToFile(path, LiveSaveWaitMs());
    for (int retry = 0; retry < kRetries && !unsaved.empty() && MayWinLater(update); ++retry) {
        WBlockingWait(kRetryPauseMs);
        update = SaveToFile(path, 0);
    }
    return {unsaved.empty(), path};
}

WSharedFileUpdate WHighScore::SaveToFile(const WString& path, int lockWaitMs) {
    const WSharedFile file{path, TableFormat(), kOlderLockEnding};
    const WSharedFileUpdate update = UpdateSharedFile(
        file, lockWaitMs, [this](const WFileContents& current) { return MergedInto(current); });
    // The table in memory stays this run's own view, as the player saw it.
    if (update == WSharedFileUpdate::Written || update == WSharedFileUpdate::Unchanged) {
        unsaved.clear();
    }
    return update;
}

std::string WHighScore::MergedInto(const WFileContents& current) const {
    WHighScore result;
    result.CopyPlaces(*this);
    if (current.outcome == WReadOutcome::Read) {
        result.SetFromBytes(current.bytes);
        for (const Entry& entry : unsaved) {
            const int place = result.FindPlace(GetScoreValue(entry.number));
            if (place != 0) {
                result.InsertScore(place, entry.number);
                result.InsertName(place, entry.name);
            }
        }
    }
    result.CutToFileSize();
    return result.FileBytes();
}

void WHighScore::SetFromBytes(std::string_view bytes) {
    const auto strings = SplitStrings(bytes);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        names[i] = WString(strings[2 * i]);
        scoreTexts[i] = WString(strings[2 * i + 1]);
    }
    CutToFileSize();
}

std::string WHighScore::FileBytes() const {
    std::string bytes;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        bytes += names[i].View();
        bytes += '\0';
        bytes += scoreTexts[i].View();
        bytes += '\0';
    }
    return bytes;
}

void WHighScore::CutToFileSize() {
    std::size_t size = 2 * kPlaces;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        size += names[i].GetLength() + scoreTexts[i].GetLength();
    }
    while (size > kLargestFile) {
        // The longest text, in file order: name 1, score text 1, name 2, ...
        WString* longest = &names[0];
        for (std::size_t i = 0; i < kPlaces; ++i) {
            for (WString* text : {&names[i], &scoreTexts[i]}) {
                if (text->GetLength() > longest->GetLength()) {
                    longest = text;
                }
            }
        }
        const std::size_t cut = std::min(size - kLargestFile, longest->GetLength());
        *longest = longest->Substring(0, longest->GetLength() - cut);
        size -= cut;
    }
}

void WHighScore::CopyPlaces(const WHighScore& other) {
    for (std::size_t i = 0; i < kPlaces; ++i) {
        names[i] = other.names[i];
        scoreTexts[i] = other.scoreTexts[i];
    }
}

WString WHighScore::GetNameLine(int place) {
    nameLine = "||| ";
    nameLine += names[IndexOf(place)];
    nameLine += " |||";
    return nameLine;
}

WString WHighScore::GetScoreText(int place) {
    scoreLine = scoreTexts[IndexOf(place)];
    return scoreLine;
}

void WHighScore::InsertScore(int place, const WString& number) {
    InsertAt(scoreTexts, IndexOf(place), number + " punkte ");
    insertedScorePlace = place;
    insertedNumber = number;
}

void WHighScore::InsertName(int place, const WString& name) {
    InsertAt(names, IndexOf(place), name);
    if (insertedScorePlace == place) {
        unsaved.push_back({insertedNumber, name});
    }
    insertedScorePlace = 0;
}

int WHighScore::FindPlace(int score) {
    if (GetScoreValue(GetScoreText(kPlaces)) >= score)
        return 0;
    for (int place = 1; place <= kPlaces; ++place) {
        if (GetScoreValue(GetScoreText(place)) < score)
            return place;
    }
    return 0;
}

int WHighScore::EnterScore(int score, const WString& name) {
    const int place = FindPlace(score);
    if (place != 0) {
        InsertScore(place, WString::Format("%i", score));
        InsertName(place, name);
    }
    return place;
}

int WHighScore::GetScoreValue(const WString& scoreText) {
    return ReadInteger(scoreText.View());
}
