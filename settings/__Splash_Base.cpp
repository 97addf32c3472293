#include "settings/__Splash_Base.h"

#include "assets/FormItems.h"
#include "w/app/WTimer.h"
#include "w/window/WPictureBox.h"

// No caption, so no icon.
W_DESCRIBE_FORM(__Splash_Base, SPLASH_BINDINGS, kobalwig_items::ID_SPLASH, .name = "Splash",
                .icon = false)
