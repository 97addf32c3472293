/*
 * Describes the name-entry dialog from its binding list, with no create hook.
 */
#include "highscore/__eintrag_Base.h"

#include "assets/FormItems.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WTextBox.h"

W_DESCRIBE_FORM(__eintrag_Base, EINTRAG_BINDINGS, kobalwig_items::ID_EINTRAG, .name = "eintrag")
