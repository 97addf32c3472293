#pragma once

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
    bool Form1_Close(WObject* source, WEventData* data) override;
    bool checkbox_1_Click(WObject* source, WEventData* data) override;
    bool checkbox_2_Click(WObject* source, WEventData* data) override;
    bool checkbox_3_Click(WObject* source, WEventData* data) override;
    bool slider_1_Scroll(WObject* source, WEventData* data) override;
    bool checkbox_5_Click(WObject* source, WEventData* data) override;
    bool cb_1_Click(WObject* source, WEventData* data) override;
    bool cb_3_Click(WObject* source, WEventData* data) override;
    bool cb_2_Click(WObject* source, WEventData* data) override;
    bool pictb_1_Create(WObject* source, WEventData* data) override;
    bool pictb_4_Create(WObject* source, WEventData* data) override;

    // The credits (Form1Credits.cpp).
    bool label_10_Create(WObject* source, WEventData* data) override;
    bool pictb_4_MouseMove(WObject* source, WMouseEventData* data) override;
    bool Form1_MouseMove(WObject* source, WMouseEventData* data) override;
    bool label_10_LeftButtonUp(WObject* source, WMouseEventData* data) override;
    bool label_12_LeftButtonUp(WObject* source, WMouseEventData* data) override;
    bool pictb_4_LeftButtonUp(WObject* source, WMouseEventData* data) override;
    // Opens `address` with the desktop's program for web pages; says nothing either way.
    void OpenWebPage(const WString& address);
    static WString HtmlOpenCommand();

  private:
    // The three probability boxes are one choice: `chosen` is checked, the others not.
    void ChooseProbability(WCheckBox* chosen);
    // The play time in the box, or 0 when it is not one that starts a game.
    int PlayTimeToStart();

    WCursor hand_;
};
