#include "settings/Splash.h"

#include "assets/PictureResource.h"
#include "assets/PlayResourceSound.h"
#include "w/app/WSystemTime.h"
#include "w/app/WTimer.h"
#include "w/window/WPictureBox.h"

#include <utility>

bool Splash::pictb_1_Create(WObject*, WEventData*) {
    if (picture_)
        ShowPictureResource(*std::exchange(picture_, nullptr), pictb_1);
    else
        ShowPictureResource(kPicture, pictb_1);
    // The window has no border: it becomes the picture, wherever the template put it.
    const WRect picture = pictb_1->GetRectangle();
    SetRectangle({GetLeft() + picture.x, GetTop() + picture.y, picture.w, picture.h});
    CenterInWorkArea();
    timer_sound->Start(750);
    return false;
}

bool Splash::timer_sound_Timer(WObject*, WEventData*) {
    // Once per run, however long the splash stays.
    timer_sound->Stop();
    PlayResourceSound("PENG", SND_RESOURCE | SND_SYNC, nullptr);
    WBlockingWait(500);
    PlayResourceSound("AUA", SND_RESOURCE | SND_SYNC, nullptr);
    return false;
}

bool Splash::pictb_1_LeftButtonUp(WObject*, WMouseEventData*) {
    // Posted, so that the window is not destroyed under its own handler.
    PostCloseRequest();
    return false;
}
