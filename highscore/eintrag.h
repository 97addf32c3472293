#pragma once

#include "highscore/__eintrag_Base.h"
#include "w/core/WString.h"

// The dialog that asks for the player's name when a score enters the table. What was
// typed is kept, exactly as typed, once "&Ok" is pressed; closing it keeps nothing. When
// the program is ended meanwhile (a signal, the desktop logging out), what was typed is
// kept as if confirmed: the player meant it, and no close box was pressed.
class eintrag : public __eintrag_Base {
  public:
    eintrag() = default;
    ~eintrag() override;

    WString enteredName;

  protected:
    EINTRAG_BINDINGS(W_NOTHING, W_NOTHING, W_OVERRIDE_ON, W_OVERRIDE_ON_FORM)
    void CloseForQuitRequest() override;
};
