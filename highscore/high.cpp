/*
 * Fills the labels from the table that SetHighScore must have set before the window is created;
 * with none set, they stay as built.
 */
#include "highscore/high.h"

#include "highscore/WHighScore.h"
#include "w/window/WLabel.h"

high::~high() = default;

bool high::high_Create() {
    if (!highScores)
        return false;
    WLabel* const names[] = {label_1, label_2, label_3, label_4, label_5,
                             label_6, label_7, label_8, label_9};
    WLabel* const scores[] = {label_10, label_11, label_12, label_13, label_14,
                              label_15, label_16, label_17, label_18};
    // Places count from 1, the arrays from 0: with the default table, names[0] shows "1. ||| glumm
    // optimuffke |||".
    for (int place = 1; place <= WHighScore::kPlaces; ++place) {
        names[place - 1]->SetText(WString::Format("%d. ", place) + highScores->GetNameLine(place));
    }
    for (int place = 1; place <= WHighScore::kPlaces; ++place)
        scores[place - 1]->SetText(highScores->GetScoreText(place));
    return false;
}
