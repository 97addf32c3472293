#include "highscore/__high_Base.h"

#include "assets/FormItems.h"
#include "w/window/WFrame.h"
#include "w/window/WLabel.h"

const WFormDescription<__high_Base>& __high_Base::Description() {
    using B = __high_Base;
    // Place 1 stands out; the other places share one look.
    constexpr WPartSettings<B> first{
        .font = "10.MS Sans Serif.Bold", .foreColor = 6, .autoSize = true};
    constexpr WPartSettings<B> other{.font = "8.MS Sans Serif.Bold", .autoSize = true};
    // One row a line, as the members are declared.
    // clang-format off
    static constexpr WFormPart<B> parts[] = {
        WPart<&B::label_1>(101, "label_1", first),
        WPart<&B::label_2>(102, "label_2", other),
        WPart<&B::label_3>(103, "label_3", other),
        WPart<&B::label_4>(104, "label_4", other),
        WPart<&B::label_5>(105, "label_5", other),
        WPart<&B::label_6>(106, "label_6", other),
        WPart<&B::label_7>(107, "label_7", other),
        WPart<&B::label_8>(108, "label_8", other),
        WPart<&B::label_9>(109, "label_9", other),
        WPart<&B::frame_1>(110, "frame_1"),
        WPart<&B::frame_2>(111, "frame_2"),
        WPart<&B::label_10>(112, "label_10", first),
        WPart<&B::label_11>(113, "label_11", other),
        WPart<&B::label_12>(114, "label_12", other),
        WPart<&B::label_13>(115, "label_13", other),
        WPart<&B::label_14>(116, "label_14", other),
        WPart<&B::label_15>(117, "label_15", other),
        WPart<&B::label_16>(118, "label_16", other),
        WPart<&B::label_17>(119, "label_17", other),
        WPart<&B::label_18>(120, "label_18", other),
    };
    // clang-format on
    static constexpr WFormDescription<B> form{
        .name = "high", .parts = parts, .create = &B::high_Create};
    static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_HIGH));
    return form;
}
