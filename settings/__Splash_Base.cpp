#include "settings/__Splash_Base.h"

#include "assets/FormItems.h"
#include "w/app/WTimer.h"
#include "w/window/WPictureBox.h"

const WFormDescription<__Splash_Base>& __Splash_Base::Description() {
    using B = __Splash_Base;
    static constexpr WFormPart<B> parts[] = {
        SPLASH_BINDINGS(W_PART_CONTROL, W_PART_OBJECT, W_NOTHING, W_NOTHING)};
    static constexpr WFormWire<B> wires[] = {
        SPLASH_BINDINGS(W_NOTHING, W_NOTHING, W_WIRE_ON, W_WIRE_ON_FORM)};
    // No caption, so no icon.
    static constexpr WFormDescription<B> form{
        .name = "Splash", .parts = parts, .wires = wires, .icon = false};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_SPLASH));
    return form;
}
