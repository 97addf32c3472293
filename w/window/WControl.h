#pragma once

#include "w/window/WWindow.h"

struct WDialogItem;
class WCanvas;

// A child window of a form, bound to one item of the form's template by number. The
// form paints its controls back to front and hands the mouse to the front one.
class WControl : public WWindow {
  public:
    WControl() = default;
    ~WControl() override;

    // Takes text, style, place and size from template item `id` of `parent`. False when
    // the template has no such item.
    bool Bind(WForm* parent, int id);
    bool IsBound() const { return form_ != nullptr; }
    int GetId() const { return id_; }
    std::uint32_t GetStyle() const { return style_; }
    std::uint32_t GetExStyle() const { return exStyle_; }

    WForm* GetForm() override { return form_; }
    void Invalidate() override;

    virtual void Paint(WCanvas& canvas);
    virtual bool TakesFocus() const { return false; }

  protected:
    friend class WForm;
    // Called once bound, for the control's own reading of its template item.
    virtual void OnBound(const WDialogItem& item);
    void OnGeometryChanged(const WRect& before) override;

    WForm* form_ = nullptr;
    int id_ = 0;
    std::uint32_t style_ = 0;
    std::uint32_t exStyle_ = 0;
};
