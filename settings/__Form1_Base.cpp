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

const WFormDescription<__Form1_Base>& __Form1_Base::Description() {
    using B = __Form1_Base;
    static constexpr WFormPart<B> parts[] = {
        FORM1_BINDINGS(W_PART_CONTROL, W_PART_OBJECT, W_NOTHING, W_NOTHING)};
    // The CreateEvents are raised in this order: pictb_1, label_10, pictb_4.
    static constexpr WFormWire<B> wires[] = {
        FORM1_BINDINGS(W_NOTHING, W_NOTHING, W_WIRE_ON, W_WIRE_ON_FORM)};
    static constexpr WFormDescription<B> form{.name = "Form1",
                                              .parts = parts,
                                              .wires = wires,
                                              .create = &B::Form1_Create,
                                              .showsItself = true};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_FORM1));
    return form;
}
