#pragma once

#include "assets/PicturePrefetch.h"
#include "highscore/WHighScore.h"
#include "settings/__Form1_Base.h"
#include "w/window/WCursor.h"

class WCheckBox;

// The start window: the player's settings, the way into a game, the high scores and
// the credits with their links.
class Form1 : public __Form1_Base {
  public:
    Form1();
    ~Form1() override;

    WHighScore highScoreTable;

  protected:
    bool Form1_Create() override;
    // Form1.cpp; the credits in Form1Credits.cpp.
    FORM1_BINDINGS(W_NOTHING, W_NOTHING, W_OVERRIDE_ON, W_OVERRIDE_ON_FORM)

    // Opens `address` with the desktop's program for web pages; says nothing either way.
    void OpenWebPage(const WString& address);
    static WString HtmlOpenCommand();

  private:
    // The three probability boxes are one choice: `chosen` is checked, the others not.
    void ChooseProbability(WCheckBox* chosen);
    // The play time in the box, or 0 when it is not one that starts a game.
    int PlayTimeToStart();

    WCursor hand_;
    // The splash's picture, decoded while the window and its controls are built: the
    // splash comes on the screen that much sooner.
    PicturePrefetch splashPicture_;
};
