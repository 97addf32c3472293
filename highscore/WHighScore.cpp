#include "highscore/WHighScore.h"

#include <array>
#include <cassert>
#include <cstdio>
#include <memory>
#include <string>

#include "highscore/HighScoreLocation.h"
#include "w/core/WIntegerText.h"
#include "w/system/WAtomicFile.h"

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Appends bytes to text up to the next NUL, which it consumes; false at the end of the
// file.
bool ReadString(std::FILE* file, WString& text) {
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
        if (c == '\0') {
            return true;
        }
        text += static_cast<char>(c);
    }
    return false;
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
    const File file(std::fopen(path.GetText(), "rb"));
    if (!file) {
        return;
    }
    // Read into a copy: a file that opens but cannot be read (a directory, an I/O error)
    // leaves the table as it was instead of emptying it.
    std::array<WString, 2 * kPlaces> strings;
    for (WString& text : strings) {
        if (!ReadString(file.get(), text)) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        return;
    }
    for (std::size_t i = 0; i < kPlaces; ++i) {
        names[i] = strings[2 * i];
        scoreTexts[i] = strings[2 * i + 1];
    }
}

void WHighScore::SaveToFile() {
    const WString path = HighScoreFilePath(HighScoreUse::Save);
    if (!path.IsEmpty()) {
        SaveToFile(path);
    }
}

void WHighScore::SaveToFile(const WString& path) {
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
