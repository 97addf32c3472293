#pragma once

#include "highscore/WHighScore.h"

class WForm;

// Tells the player when a save left entries of this run out of the high-score file, and
// which file that is: in a message box over owner, and in a line on standard error,
// which is all that reaches anyone when the display has gone (owner null) or the
// program is ending. Says nothing when the entries are in the file.
void TellUnsavedScores(WForm* owner, const WHighScore::SaveResult& save);
