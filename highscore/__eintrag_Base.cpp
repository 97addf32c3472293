#include "highscore/__eintrag_Base.h"

#include "assets/FormItems.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WTextBox.h"

const WFormDescription<__eintrag_Base>& __eintrag_Base::Description() {
    using B = __eintrag_Base;
    static constexpr WFormPart<B> parts[] = {
        EINTRAG_BINDINGS(W_PART_CONTROL, W_PART_OBJECT, W_NOTHING, W_NOTHING)};
    static constexpr WFormWire<B> wires[] = {
        EINTRAG_BINDINGS(W_NOTHING, W_NOTHING, W_WIRE_ON, W_WIRE_ON_FORM)};
    static constexpr WFormDescription<B> form{.name = "eintrag", .parts = parts, .wires = wires};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_EINTRAG));
    return form;
}
