#pragma once

#include "w/window/WLabel.h"
#include "w/window/WModelessDialog.h"
#include "w/window/WPictureBox.h"

// A window like the playing field, made in memory: a black full-screen pop-up with the
// figure H1 and the field's three labels in their fonts and colours. Modeless, so that a
// benchmark drives it from outside.
class BenchField : public WModelessDialog {
  public:
    WPictureBox figure;
    WLabel time;
    WLabel score;
    WLabel bonus;

    BenchField();
    ~BenchField() override;
    // The full-screen style of the field, or a small captioned window.
    bool Open(bool fullScreen = true);
    // A player's click on the figure, posted as input in two halves, so that a benchmark
    // can start its clock between the move and the press.
    void PostMoveOntoFigure();
    void PostPressAndRelease();

  private:
    bool Built(WObject*, WEventData*);
};
