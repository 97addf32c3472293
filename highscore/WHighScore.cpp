#include "highscore/WHighScore.h"

#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "highscore/HighScoreLocation.h"
#include "w/core/WIntegerText.h"
#include "w/system/WAtomicFile.h"
#include "w/system/WSmallFile.h"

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

// A table of names typed into a 15-character box takes a few hundred bytes; anything
// larger is some other file, and reading it would only cost memory.
constexpr std::size_t kLargestFile = 1024 * 1024;

// The 18 NUL-terminated strings at the start of bytes; those past the end are empty,
// and the string that the end cuts off keeps what it has.
std::array<std::string_view, 2 * WHighScore::kPlaces> SplitStrings(std::string_view bytes) {
    std::array<std::string_view, 2 * WHighScore::kPlaces> strings;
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

void WHighScore::LoadFromFile() {
    const WString path = HighScoreFilePath(HighScoreUse::Load);
    if (!path.IsEmpty()) {
        LoadFromFile(path);
    }
}

void WHighScore::LoadFromFile(const WString& path) {
    const WFileContents contents = ReadSmallFile(path, kLargestFile);
    // A missing file is the first run; one that exists but gave no table holds the
    // player's scores or something else of value, and a save must not replace it.
    fileUnreadable = contents.outcome == WReadOutcome::Unreadable;
    if (contents.outcome != WReadOutcome::Read) {
        return;
    }
    const auto strings = SplitStrings(contents.bytes);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        names[i] = WString(strings[2 * i]);
        scoreTexts[i] = WString(strings[2 * i + 1]);
    }
}

void WHighScore::SaveToFile() {
    const WString path = HighScoreFilePath(HighScoreUse::Save);
    if (!path.IsEmpty()) {
        SaveToFile(path);
    }
}

void WHighScore::SaveToFile(const WString& path) {
    if (fileUnreadable) {
        return;
    }
    std::string bytes;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        bytes += names[i].View();
        bytes += '\0';
        bytes += scoreTexts[i].View();
        bytes += '\0';
    }
    WriteFileAtomically(path, bytes);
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
}

void WHighScore::InsertName(int place, const WString& name) {
    InsertAt(names, IndexOf(place), name);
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
