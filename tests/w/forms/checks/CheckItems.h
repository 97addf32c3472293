#pragma once

#include <array>

#include "w/app/WTimer.h"
#include "w/media/WStyles.h"
#include "w/media/WTemplateItemKind.h"
#include "w/window/WCheckBox.h"
#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

// The template of every check, as the resource compiler would list it: a text, a check
// box and a picture.
inline constexpr std::array<WTemplateItemKind, 3> kCheckItems = {{
    {101, "Static", win32::WS_CHILD | win32::SS_LEFTNOWORDWRAP},
    {102, "Button", win32::WS_CHILD | win32::BS_AUTOCHECKBOX},
    {103, "Static", win32::WS_CHILD | win32::SS_ICON},
}};
