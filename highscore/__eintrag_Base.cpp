#include "highscore/__eintrag_Base.h"

#include "assets/FormItems.h"
#include "w/window/WCommandButton.h"
#include "w/window/WLabel.h"
#include "w/window/WTextBox.h"

const WFormDescription<__eintrag_Base>& __eintrag_Base::Description() {
    using B = __eintrag_Base;
    static constexpr WFormPart<B> parts[] = {
        WPart<&B::label_1>(101, "label_1", {.autoSize = true}),
        WPart<&B::textb_1>(102, "textb_1", {.limit = 15}),
        WPart<&B::cb_1>(103, "cb_1", {.role = WButtonRole::Default}),
    };
    static constexpr WFormWire<B> wires[] = {
        WWire<&B::cb_1, &WWindow::ClickEvent, &B::cb_1_Click>(),
    };
    static constexpr WFormDescription<B> form{.name = "eintrag", .parts = parts, .wires = wires};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_EINTRAG));
    return form;
}
