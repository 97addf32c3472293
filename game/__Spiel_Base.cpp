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
        SPIEL_BINDINGS(W_PART_CONTROL, W_PART_OBJECT, W_NOTHING, W_NOTHING)};
    static constexpr WFormWire<B> wires[] = {
        SPIEL_BINDINGS(W_NOTHING, W_NOTHING, W_WIRE_ON, W_WIRE_ON_FORM)};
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
