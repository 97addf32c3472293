#include "highscore/__high_Base.h"

#include "assets/FormItems.h"
#include "w/window/WFrame.h"
#include "w/window/WLabel.h"

namespace {
// Place 1 stands out; the other places share one look.
constexpr WLabel::Settings kPlace1{
    .font = "10.MS Sans Serif.Bold", .foreColor = 6, .autoSize = true};
constexpr WLabel::Settings kPlace{.font = "8.MS Sans Serif.Bold", .autoSize = true};
}  // namespace

W_DESCRIBE_FORM(__high_Base, HIGH_BINDINGS, kobalwig_items::ID_HIGH, .name = "high",
                .create = &B::high_Create)
