#include "settings/__Form1_Base.h"

#include "assets/FormItems.h"
#include "assets/PictureResource.h"
#include "game/Spiel.h"
#include "highscore/high.h"
#include "settings/Splash.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WFrame.h"
#include "w/window/WGroupBox.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"
#include "w/window/WUpDown.h"

namespace {
// The banner of the credits, bitmap resource 100.
bool LoadLogo(WBitmap& logo) {
    return LoadBitmapResource(100, logo);
}
}  // namespace

// The CreateEvents are raised in this order: pictb_1, label_10, pictb_4.
W_DESCRIBE_FORM(__Form1_Base, FORM1_BINDINGS, kobalwig_items::ID_FORM1, .name = "Form1",
                .create = &B::Form1_Create, .showsItself = true)
