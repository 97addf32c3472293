// The end of a game that ran out: the score told, and entered if it beats place 9.
#include "game/Spiel.h"
#include "highscore/UnsavedScores.h"
#include "highscore/WHighScore.h"
#include "highscore/eintrag.h"
#include "w/app/WTimer.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"

void Spiel::EndGame() {
    timer_countdown->Stop();
    timer_appear->Stop();
    timer_stay->Stop();
    label_zeit->SetText("--");
    pictb_1->Hide();
    enteredHighScores = highScores && highScores->FindPlace(score) != 0;
    const WString message =
        enteredHighScores
            ? WString::Format(
                  "Spiel Vorbei! Du hast %i Punkte erzielt und bist somit in den Highscores!!!",
                  score)
            : WString::Format(
                  "Spiel vorbei! Du hast %i Punkte erzielt, bist aber nicht in den Highscores!",
                  score);
    WMessageBox::Show(this, message, "||| Glumm Over |||");
    if (enteredHighScores) {
        dlg_eintrag->Create(this);
        const WString name = dlg_eintrag->enteredName;
        highScores->EnterScore(score, name);
        // At once, not only when the start window closes: a crash or a power cut before
        // then must not cost the entry.
        TellUnsavedScores(this, highScores->SaveToFile());
    }
    EndDialog(0);
}
