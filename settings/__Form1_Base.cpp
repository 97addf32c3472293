#include "settings/__Form1_Base.h"

const WFormDescription<__Form1_Base>& __Form1_Base::Description() {
    using B = __Form1_Base;
    static constexpr WFormDescription<B> form{
        .name = "Form1", .create = &B::Form1_Create, .showsItself = true};
    return form;
}
