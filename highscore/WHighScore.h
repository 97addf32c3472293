#pragma once

#include <optional>
#include <string>
#include <vector>

#include "highscore/HighScoreLocation.h"
#include "w/core/WArray.h"
#include "w/core/WObject.h"
#include "w/core/WString.h"
#include "w/system/WSharedFile.h"

// The nine best results, each a name and a score text such as "100 punkte", kept in
// "kobalwig.hsc" (HighScoreFilePath says where) as 18 NUL-terminated byte strings: name
// and score text of place 1, then of place 2, and so on. Places run from 1 (best) to 9;
// the table does not sort itself.
//
// Several games may share the file. Each remembers the entries it made itself; a save
// takes its turn at the file (UpdateSharedFile), applies those entries to what is on disk
// then by the entry rule, in the order they were made, and replaces the file with the
// result. So no game undoes another's entries. The table in memory stays this run's own.
class WHighScore : public WObject {
  public:
    static constexpr int kPlaces = 9;

    WHighScore();
    ~WHighScore() override;

    void SetDefaults();
    // The file's place follows these instead of the running program's own: a table told
    // another executable's path lives beside that one.
    void SetFileLocation(const HighScorePlaces& location) { location_ = location; }
    // Leaves the table as it is when the file cannot be read. Another user's symbolic
    // link counts as a file that cannot be read; the player's own (or root's) is
    // followed. Only the 18 strings are read, whatever follows them; a table larger than
    // a file may be is cut as a save would cut it.
    void LoadFromFile();
    void LoadFromFile(const WString& path);
    // The save at the file's place: a turn that another game keeps from us, or that
    // fails, is tried again for a bounded time on the program's clock, as long as this
    // run has entries that the file lacks. A file that exists but cannot be read, or
    // may not be written by this user, is never replaced. With no file there, the table
    // is written as it is; a file that already holds the result is left alone.
    struct SaveResult {
        bool entriesKept = true;  // false: entries of this run are not in the file
        WString path;             // the file, empty when there is no place for one
    };
    SaveResult SaveToFile();
    // One turn at the file at path, waiting at most lockWaitMs for another game's.
    WSharedFileUpdate SaveToFile(const WString& path, int lockWaitMs = kLiveSaveMs);

    // "||| " + name + " |||"
    WString GetNameLine(int place);
    WString GetScoreText(int place);
    // Move the places from place on down by one, dropping place 9, and store the entry.
    // InsertScore followed by InsertName at the same place is an entry of this run,
    // which the next save applies to what is on disk then.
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

    // The most of a file that the table reads. A save never writes more: when the texts
    // would not fit, the end of the longest text (the first of equally long ones) is cut,
    // again until they fit. Loading cuts the same way, so what loads saves and loads
    // alike.
    static constexpr std::size_t kLargestFile = 1024 * 1024;
    // A live game keeps its turn at the file for a few milliseconds; one that keeps it
    // for longer is stopped or hung, and is waited out between turns instead.
    static constexpr int kLiveSaveMs = 1000;

  private:
    struct Entry {
        WString number;
        WString name;
    };

    WArray<WString> names;
    WArray<WString> scoreTexts;
    WString nameLine;
    WString scoreLine;
    // The entries of this run that no save has put into the file yet, oldest first.
    std::vector<Entry> unsaved;
    int insertedScorePlace = 0;  // InsertScore's place, until InsertName completes it
    WString insertedNumber;
    std::optional<HighScorePlaces> location_;  // unset: the running program's

    void SetFromBytes(std::string_view bytes);
    // The file that holds current with this run's unsaved entries applied to it.
    std::string MergedInto(const WFileContents& current) const;
    std::string FileBytes() const;
    void CutToFileSize();
    void CopyPlaces(const WHighScore& other);
    WString FilePath(HighScoreUse use) const;
};
