// expect: the handler takes the data of its event
// A wire written by hand: a mouse handler on a click, which carries no mouse data.
#include "tests/w/forms/checks/CheckItems.h"

class CheckBase : public WDialog {
  public:
    WCheckBox* checkbox_1 = nullptr;
    virtual bool checkbox_1_Click(WObject* source, WMouseEventData* data) = 0;
};

constexpr auto kWire =
    WWire<&CheckBase::checkbox_1, &WWindow::ClickEvent, &CheckBase::checkbox_1_Click>();
