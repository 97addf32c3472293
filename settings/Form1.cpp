#include "settings/Form1.h"

#include "assets/PictureResource.h"
#include "game/Spiel.h"
#include "highscore/UnsavedScores.h"
#include "highscore/high.h"
#include "settings/Splash.h"
#include "w/core/WIntegerText.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WGroupBox.h"
#include "w/window/WLabel.h"
#include "w/window/WMessageBox.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"

namespace {
constexpr int kShortestGame = 30;
constexpr int kLongestGame = 120;
}  // namespace

Form1::Form1() : splashPicture_(Splash::kPicture) {}

Form1::~Form1() = default;

bool Form1::Form1_Create() {
    dlg_splash->UsePicture(splashPicture_);
    dlg_splash->Create(this);
    Show();
    highScoreTable.SetDefaults();
    highScoreTable.LoadFromFile();
    return false;
}

bool Form1::Form1_Close(WObject*, WEventData*) {
    // Runs before the base's close handler, which destroys the window.
    TellUnsavedScores(this, highScoreTable.SaveToFile());
    return false;
}

// The display was lost: there is no closing any more, only the save, and no window to
// tell of one that failed.
bool Form1::Form1_EndSession(WObject*, WEventData*) {
    TellUnsavedScores(nullptr, highScoreTable.SaveToFile());
    return false;
}

void Form1::ChooseProbability(WCheckBox* chosen) {
    // The box toggled itself; a click on the checked one must not leave none.
    for (WCheckBox* box : {checkbox_1, checkbox_2, checkbox_3})
        box->SetChecked(box == chosen);
}

bool Form1::checkbox_1_Click(WObject*, WEventData*) {
    ChooseProbability(checkbox_1);
    return false;
}

bool Form1::checkbox_2_Click(WObject*, WEventData*) {
    ChooseProbability(checkbox_2);
    return false;
}

bool Form1::checkbox_3_Click(WObject*, WEventData*) {
    ChooseProbability(checkbox_3);
    return false;
}

bool Form1::slider_1_Scroll(WObject*, WEventData*) {
    label_speed->SetText(WString::Format("%i", slider_1->GetPosition()));
    return false;
}

bool Form1::checkbox_5_Click(WObject*, WEventData*) {
    const bool allDay = checkbox_5->GetChecked();
    textb_1->SetText(allDay ? "--- " : "90");
    // Only the box: its arrows stay usable.
    textb_1->SetEnabled(!allDay);
    return false;
}

int Form1::PlayTimeToStart() {
    // Digits beyond the range of int saturate, so they never pass.
    const int seconds = ReadInteger(textb_1->GetText().View());
    if (seconds >= kShortestGame && seconds <= kLongestGame)
        return seconds;
    WMessageBox::Show(this, "Der Wert f\xFCr die Spielzeit ist ung\xFCltig!", "Falsche Zeit!");
    textb_1->SetText("90");
    return 0;
}

bool Form1::cb_1_Click(WObject*, WEventData*) {
    const bool allDay = checkbox_5->GetChecked();
    // In the 24-hour game the box holds no time; the field does not read it then.
    const int playTime = allDay ? 0 : PlayTimeToStart();
    if (!allDay && playTime == 0)
        return false;
    const int probability = checkbox_1->GetChecked() ? 80 : checkbox_2->GetChecked() ? 50 : 20;
    const int stayTime = 2 * ReadInteger(label_speed->GetText().View());
    Hide();
    dlg_spiel->SetSettings(probability, stayTime, playTime, &highScoreTable,
                           checkbox_4->GetChecked(), allDay);
    dlg_spiel->Create(nullptr);
    Show();
    if (dlg_spiel->enteredHighScores) {
        dlg_high->SetHighScore(&highScoreTable);
        dlg_high->Create(this);
    }
    return false;
}

bool Form1::cb_3_Click(WObject*, WEventData*) {
    dlg_high->SetHighScore(&highScoreTable);
    dlg_high->Create(this);
    return false;
}

bool Form1::cb_2_Click(WObject*, WEventData*) {
    // As the close box does: the window closes once this handler has returned.
    PostCloseRequest();
    return false;
}

bool Form1::pictb_1_Create(WObject*, WEventData*) {
    ShowPictureResource("H3", pictb_1);
    ShowPictureResource("S3", pictb_2);
    // Each figure at its end of the settings, its caption touching its lower edge.
    const int rightPicture = groupb_1->GetWidth() - pictb_2->GetWidth();
    pictb_1->SetLeft(10);
    pictb_2->SetLeft(rightPicture - 10);
    label_7->SetLeft(12);
    label_7->SetTop(pictb_1->GetTop() + pictb_1->GetHeight());
    label_8->SetLeft(rightPicture - 12);
    label_8->SetTop(pictb_2->GetTop() + pictb_2->GetHeight());
    return false;
}

bool Form1::pictb_4_Create(WObject*, WEventData*) {
    ShowPictureResource("ZUB", pictb_4);
    return false;
}
