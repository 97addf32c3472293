/*
 * Reports a failed save first on standard error and then, given an owner, in a message box; both
 * texts name the file only when the save had a path.
 */
#include "highscore/UnsavedScores.h"

#include <cstdio>

#include "w/window/WMessageBox.h"

void TellUnsavedScores(WForm* owner, const WHighScore::SaveResult& save) {
    if (save.entriesKept) {
        return;
    }
    if (save.path.IsEmpty()) {
        std::fputs("kobalwig: the high scores could not be saved: there is no place for them\n",
                   stderr);
    } else {
        std::fprintf(stderr, "kobalwig: the high scores could not be saved in %s\n",
                     save.path.GetText());
    }
    // The line on standard error is already written here, so a null owner loses only the box.
    if (owner == nullptr) {
        return;
    }
    // The path holds the file system's bytes, which are UTF-8; the box shows
    // Windows-1252.
    const WString text =
        save.path.IsEmpty()
            ? WString("Die Highscores konnten nicht gespeichert werden!")
            : WString::Format("Die Highscores konnten nicht in %s gespeichert werden!",
                              WString::FromUtf8(save.path.View()).GetText());
    WMessageBox::Show(owner, text, "Highscores nicht gespeichert");
}
