#pragma once

#include "w/core/WArray.h"
#include "w/core/WObject.h"
#include "w/core/WString.h"

// The nine best results, each a name and a score text such as "100 punkte", kept in
// "kobalwig.hsc" (HighScoreFilePath says where) as 18 NUL-terminated byte strings: name
// and score text of place 1, then of place 2, and so on. Places run from 1 (best) to 9;
// the table does not sort itself.
class WHighScore : public WObject {
  public:
    static constexpr int kPlaces = 9;

    WHighScore();
    ~WHighScore() override;

    void SetDefaults();
    // Leaves the table as it is when the file cannot be read. A file that exists but
    // cannot be read (no permission, an I/O error, not a regular file, over 1 MiB) is
    // remembered: no save of this table replaces it.
    void LoadFromFile();
    void LoadFromFile(const WString& path);
    // Failures are silent: the file keeps its old contents.
    void SaveToFile();
    void SaveToFile(const WString& path);

    // "||| " + name + " |||"
    WString GetNameLine(int place);
    WString GetScoreText(int place);
    // Move the places from place on down by one, dropping place 9, and store the entry.
    void InsertScore(int place, const WString& number);
    void InsertName(int place, const WString& name);

    // The end of a game: a score enters when it beats place 9, at the first place whose
    // score value is lower, so that it goes below the entries it ties with. FindPlace
    // gives that place, 0 when it does not enter; EnterScore inserts the score and the
    // name there with InsertScore and InsertName, and gives the place (0: unchanged).
    int FindPlace(int score);
    int EnterScore(int score, const WString& name);

    // The integer with which a score text begins, 0 when it begins with no number.
    static int GetScoreValue(const WString& scoreText);

  private:
    WArray<WString> names;
    WArray<WString> scoreTexts;
    WString nameLine;
    WString scoreLine;
    bool fileUnreadable = false;  // the last load found a file it could not read
};
