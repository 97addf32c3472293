#include "game/__Spiel_Base.h"

#include "assets/FormItems.h"
#include "highscore/eintrag.h"
#include "w/app/WTimer.h"
#include "w/window/WColor.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

const WFormDescription<__Spiel_Base>& __Spiel_Base::Description() {
    using B = __Spiel_Base;
    static constexpr WFormPart<B> parts[] = {
        WPart<&B::cb_exit>(101, "cb_exit", {.role = WButtonRole::Cancel, .released = true}),
        WPart<&B::label_zeit>(102, "label_zeit",
                              {.font = "14.MS Sans Serif", .foreColor = 14, .autoSize = true}),
        WPart<&B::timer_countdown>(),
        WPart<&B::timer_appear>(),
        WPart<&B::pictb_1>(105, "pictb_1"),
        WPart<&B::timer_stay>(),
        WPart<&B::label_score>(107, "label_score",
                               {.font = "14.MS Sans Serif", .foreColor = 3, .autoSize = true}),
        WPart<&B::dlg_eintrag>(),
        WPart<&B::label_plusSek>(
            109, "label_plusSek",
            {.font = "10.MS Sans Serif.Bold", .foreColor = 8, .autoSize = true}),
        WPart<&B::timer_bonus>(),
        WPart<&B::timer_start>(),
        WPart<&B::label_1>(112, "label_1",
                           {.font = "12.MS Sans Serif.Bold", .foreColor = 8, .autoSize = true}),
    };
    static constexpr WFormWire<B> wires[] = {
        WWireForm<&WWindow::RightButtonUpEvent, &B::Spiel_RightButtonUp>(),
        WWire<&B::cb_exit, &WWindow::ClickEvent, &B::cb_exit_Click>(),
        WWire<&B::pictb_1, &WWindow::LeftButtonDownEvent, &B::pictb_1_LeftButtonDown>(),
        WWire<&B::pictb_1, &WWindow::MouseMoveEvent, &B::pictb_1_MouseMove>(),
        WWire<&B::timer_start, &WTimer::TimerEvent, &B::timer_start_Timer>(),
        WWire<&B::timer_countdown, &WTimer::TimerEvent, &B::timer_countdown_Timer>(),
        WWire<&B::timer_appear, &WTimer::TimerEvent, &B::timer_appear_Timer>(),
        WWire<&B::timer_stay, &WTimer::TimerEvent, &B::timer_stay_Timer>(),
        WWire<&B::timer_bonus, &WTimer::TimerEvent, &B::timer_bonus_Timer>(),
    };
    static constexpr WFormDescription<B> form{.name = "Spiel",
                                              .parts = parts,
                                              .wires = wires,
                                              .create = &B::Spiel_Create,
                                              .icon = false,
                                              .backColor = 7,
                                              .foreColor = 7};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_SPIEL));
    return form;
}
