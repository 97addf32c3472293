#include "settings/__Splash_Base.h"

#include "assets/FormItems.h"
#include "w/app/WTimer.h"
#include "w/window/WPictureBox.h"

const WFormDescription<__Splash_Base>& __Splash_Base::Description() {
    using B = __Splash_Base;
    static constexpr WFormPart<B> parts[] = {
        WPart<&B::pictb_1>(101, "pictb_1"),
        WPart<&B::timer_sound>(),
    };
    static constexpr WFormWire<B> wires[] = {
        WWire<&B::pictb_1, &WWindow::CreateEvent, &B::pictb_1_Create>(),
        WWire<&B::pictb_1, &WWindow::LeftButtonUpEvent, &B::pictb_1_LeftButtonUp>(),
        WWire<&B::timer_sound, &WTimer::TimerEvent, &B::timer_sound_Timer>(),
    };
    // No caption, so no icon.
    static constexpr WFormDescription<B> form{
        .name = "Splash", .parts = parts, .wires = wires, .icon = false};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_SPLASH));
    return form;
}
