#include "w/window/WControl.h"

#include "w/media/WDialogTemplate.h"
#include "w/media/WStyles.h"
#include "w/window/WForm.h"

WControl::~WControl() {
    if (form_)
        form_->ForgetControl(this);
}

bool WControl::Bind(WForm* parent, int id) {
    if (!parent || form_)
        return false;
    const WDialogItem* item = parent->FindTemplateItem(id);
    if (!item)
        return false;
    form_ = parent;
    id_ = id;
    style_ = item->style;
    exStyle_ = item->exStyle;
    text_ = item->text;
    font_ = parent->GetFont();
    rect_ = parent->DialogUnitsToPixels({item->x, item->y, item->cx, item->cy});
    visible_ = (item->style & win32::WS_VISIBLE) != 0;
    enabled_ = (item->style & win32::WS_DISABLED) == 0;
    backColor_ = parent->GetBackColor();
    parent->AdoptControl(this);
    OnBound(*item);
    Invalidate();
    return true;
}

void WControl::Invalidate() {
    if (form_)
        form_->InvalidateRect(rect_);
}

void WControl::Paint(WCanvas&) {}

void WControl::OnBound(const WDialogItem&) {}

void WControl::OnGeometryChanged(const WRect& before) {
    if (form_)
        form_->InvalidateRect(before);
    Invalidate();
}
