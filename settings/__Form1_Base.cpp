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
void ShowLogo(WPictureBox* logo) {
    WBitmap banner;
    LoadBitmapResource(100, banner);
    logo->SetBitmap(banner);
}
}  // namespace

const WFormDescription<__Form1_Base>& __Form1_Base::Description() {
    using B = __Form1_Base;
    constexpr WPartSettings<B> sized{.autoSize = true};
    constexpr WPartSettings<B> bold{.font = "8.MS Sans Serif.Bold"};
    constexpr WPartSettings<B> navy{.foreColor = 6};
    static constexpr WFormPart<B> parts[] = {
        WPart<&B::groupb_1>(101, "groupb_1"),
        WPart<&B::label_1>(102, "label_1", sized),
        WPart<&B::checkbox_1>(103, "checkbox_1", {.autoSize = true, .checked = true}),
        WPart<&B::checkbox_2>(104, "checkbox_2", sized),
        WPart<&B::checkbox_3>(105, "checkbox_3", sized),
        WPart<&B::frame_1>(106, "frame_1"),
        WPart<&B::label_2>(107, "label_2", sized),
        WPart<&B::frame_2>(108, "frame_2"),
        WPart<&B::label_3>(109, "label_3", sized),
        WPart<&B::label_4>(110, "label_4", sized),
        WPart<&B::textb_1>(111, "textb_1"),
        WPart<&B::frame_3>(112, "frame_3"),
        WPart<&B::updown_1>(
            113, "updown_1",
            {.partner = WControlOf<&B::textb_1>, .range = WRange{30, 120}, .position = 90}),
        WPart<&B::cb_1>(114, "cb_1", {.role = WButtonRole::Default, .released = true}),
        WPart<&B::slider_1>(
            115, "slider_1",
            {.range = WRange{100, 400}, .position = 300, .pageSize = 20, .tickFrequency = 1}),
        WPart<&B::label_5>(116, "label_5", sized),
        WPart<&B::label_6>(117, "label_6", sized),
        WPart<&B::dlg_spiel>(),
        WPart<&B::label_speed>(119, "label_speed", sized),
        WPart<&B::pictb_1>(120, "pictb_1", {.toolTip = "Schie\xDF auf mich!"}),
        WPart<&B::pictb_2>(121, "pictb_2", {.toolTip = "Schie\xDF nicht auf mich!"}),
        WPart<&B::cb_3>(122, "cb_3", {.released = true}),
        WPart<&B::cb_2>(123, "cb_2", {.role = WButtonRole::Cancel, .released = true}),
        WPart<&B::label_7>(124, "label_7", sized),
        WPart<&B::label_8>(125, "label_8"),
        WPart<&B::groupb_2>(126, "groupb_2"),
        WPart<&B::pictb_3>(127, "pictb_3", {.setup = [](B& f) { ShowLogo(f.pictb_3); }}),
        WPart<&B::label_9>(128, "label_9", bold),
        WPart<&B::label_10>(129, "label_10", navy),
        WPart<&B::label_11>(130, "label_11", bold),
        WPart<&B::label_12>(131, "label_12", navy),
        WPart<&B::frame_4>(132, "frame_4"),
        WPart<&B::pictb_4>(133, "pictb_4", {.toolTip = "Junge junge, wirre Weste!"}),
        WPart<&B::dlg_splash>(),
        WPart<&B::dlg_high>(),
        WPart<&B::label_13>(136, "label_13", navy),
        WPart<&B::frame_5>(137, "frame_5"),
        WPart<&B::checkbox_4>(138, "checkbox_4", sized),
        WPart<&B::frame_6>(139, "frame_6"),
        WPart<&B::checkbox_5>(140, "checkbox_5", sized),
    };
    // The CreateEvents are raised in this order: pictb_1, label_10, pictb_4.
    static constexpr WFormWire<B> wires[] = {
        WWireForm<&WWindow::CloseEvent, &B::Form1_Close>(),
        WWireForm<&WWindow::MouseMoveEvent, &B::Form1_MouseMove>(),
        WWire<&B::checkbox_1, &WWindow::ClickEvent, &B::checkbox_1_Click>(),
        WWire<&B::checkbox_2, &WWindow::ClickEvent, &B::checkbox_2_Click>(),
        WWire<&B::checkbox_3, &WWindow::ClickEvent, &B::checkbox_3_Click>(),
        WWire<&B::cb_1, &WWindow::ClickEvent, &B::cb_1_Click>(),
        WWire<&B::slider_1, &WSlider::ScrollEvent, &B::slider_1_Scroll>(),
        WWire<&B::pictb_1, &WWindow::CreateEvent, &B::pictb_1_Create>(),
        WWire<&B::cb_3, &WWindow::ClickEvent, &B::cb_3_Click>(),
        WWire<&B::cb_2, &WWindow::ClickEvent, &B::cb_2_Click>(),
        WWire<&B::label_10, &WWindow::CreateEvent, &B::label_10_Create>(),
        WWire<&B::label_10, &WWindow::LeftButtonUpEvent, &B::label_10_LeftButtonUp>(),
        WWire<&B::label_12, &WWindow::LeftButtonUpEvent, &B::label_12_LeftButtonUp>(),
        WWire<&B::pictb_4, &WWindow::CreateEvent, &B::pictb_4_Create>(),
        WWire<&B::pictb_4, &WWindow::LeftButtonUpEvent, &B::pictb_4_LeftButtonUp>(),
        WWire<&B::pictb_4, &WWindow::MouseMoveEvent, &B::pictb_4_MouseMove>(),
        WWire<&B::checkbox_5, &WWindow::ClickEvent, &B::checkbox_5_Click>(),
    };
    static constexpr WFormDescription<B> form{.name = "Form1",
                                              .parts = parts,
                                              .wires = wires,
                                              .create = &B::Form1_Create,
                                              .showsItself = true};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_FORM1));
    return form;
}
