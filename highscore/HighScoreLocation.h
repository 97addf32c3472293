#pragma once

#include "w/core/WString.h"

// What the place of the high-score file depends on.
struct HighScorePlaces {
    WString executable;  // the program's own path, empty when the system does not tell
    WString dataHome;    // the user's data folder (XDG), empty when none is known
    // An installed program: the table is always in the data folder, even where the
    // program's folder is writable (for root, /usr/games is).
    bool installed = false;
};

enum class HighScoreUse { Load, Save };

// The high-score file is "kobalwig.hsc" beside the executable while the executable's
// folder is writable (a build folder, a copy in a home folder). Otherwise, and always in
// the packaged build (KOBALWIG_INSTALLED_SCORES), which never writes under its install
// prefix, the file lives in "kobalwig" under the user's data folder, which a save makes
// with mode 0700. Empty when there is no place: nothing is then read or written.
WString HighScoreFilePath(HighScoreUse use);
WString HighScoreFilePath(HighScoreUse use, const HighScorePlaces& places);
// The running program's own places, which the first form follows.
HighScorePlaces ProgramHighScorePlaces();
