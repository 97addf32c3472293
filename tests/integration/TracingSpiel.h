/*
 * Declares a playing field that overrides six event handlers of the game to log their outcome, for
 * a test to read once events have run.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/game/GameHarness.h"

// The field, writing down what each of its handlers left on the screen.
class TracingSpiel : public TestSpiel {
  public:
    // In the order the handlers finished; lines are only appended, so one object gathers
    // everything it has seen.
    std::vector<std::string> trace;

  protected:
    bool timer_appear_Timer(WObject* source, WEventData* data) override;
    bool timer_stay_Timer(WObject* source, WEventData* data) override;
    bool timer_countdown_Timer(WObject* source, WEventData* data) override;
    bool timer_bonus_Timer(WObject* source, WEventData* data) override;
    bool pictb_1_LeftButtonDown(WObject* source, WMouseEventData* data) override;
    bool Spiel_RightButtonUp(WObject* source, WMouseEventData* data) override;

  private:
    void Note(const std::string& what);
    std::string FigureName() const;
};
