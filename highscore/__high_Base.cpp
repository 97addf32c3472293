#include "highscore/__high_Base.h"

#include "assets/FormItems.h"
#include "w/window/WFrame.h"
#include "w/window/WLabel.h"

const WFormDescription<__high_Base>& __high_Base::Description() {
    using B = __high_Base;
    // Place 1 stands out; the other places share one look.
    constexpr WLabelSettings kPlace1{
        .font = "10.MS Sans Serif.Bold", .foreColor = 6, .autoSize = true};
    constexpr WLabelSettings kPlace{.font = "8.MS Sans Serif.Bold", .autoSize = true};
    static constexpr WFormPart<B> parts[] = {
        HIGH_BINDINGS(W_PART_CONTROL, W_PART_OBJECT, W_NOTHING, W_NOTHING)};
    static constexpr WFormDescription<B> form{
        .name = "high", .parts = parts, .create = &B::high_Create};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_HIGH));
    return form;
}
