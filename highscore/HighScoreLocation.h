#pragma once

#include "w/core/WString.h"

// What the place of the high-score file depends on.
struct HighScorePlaces {
    WString executable;  // the program's own path, empty when the system does not tell
    WString dataHome;    // the user's data folder (XDG), empty when none is known
};

enum class HighScoreUse { Load, Save };

// The high-score file is "kobalwig.hsc" beside the executable while the executable's
// folder is writable (a build folder, a copy in a home folder). An installed program's
// folder is not, so then the file lives in "kobalwig" under the user's data folder,
// which a save makes with mode 0700. Empty when there is no place: nothing is then read
// or written.
WString HighScoreFilePath(HighScoreUse use);
WString HighScoreFilePath(HighScoreUse use, const HighScorePlaces& places);
