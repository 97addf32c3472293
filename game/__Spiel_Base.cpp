/*
 * Describes the playing field from its binding list; the control classes that the header only
 * forward-declares are included in full here.
 */
#include "game/__Spiel_Base.h"

#include "assets/FormItems.h"
#include "highscore/eintrag.h"
#include "w/app/WTimer.h"
#include "w/window/WColor.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

W_DESCRIBE_FORM(__Spiel_Base, SPIEL_BINDINGS, kobalwig_items::ID_SPIEL, .name = "Spiel",
                .create = &B::Spiel_Create, .icon = false, .backColor = 7, .foreColor = 7)
