#pragma once

#include <cstdint>
#include <string_view>

#include "w/app/WInput.h"
#include "w/window/WSize.h"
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

    using WWindow::SetFont;
    void SetText(const WString& text) override;
    void SetFont(const WFontSpec& font) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;

    // With auto-size on, the control takes the size its content needs whenever the
    // content or the font changes; its top-left corner stays.
    void SetAutoSize(bool on);
    bool GetAutoSize() const { return autoSize_; }
    void SetToolTip(const WString& text) { toolTip_ = text; }
    const WString& GetToolTip() const { return toolTip_; }

    bool HasFocus() const;
    // Takes the keyboard focus, if the control can hold it.
    void SetFocus();

    virtual void Paint(WCanvas& canvas);
    virtual bool TakesFocus() const { return false; }
    bool IsTabStop() const;
    // Whether the mouse over it reaches it. As on Win32, a group box and a static
    // control without SS_NOTIFY let it through to what lies behind.
    virtual bool TakesMouse() const { return true; }
    // The rule of the static controls.
    bool StaticTakesMouse() const;
    // Whether a button press on the control keeps the mouse until it is released.
    virtual bool CapturesMouse() const { return TakesFocus(); }

    // The form hands the control its input before raising the control's own events.
    // A key the control does not use goes back to the form (false).
    virtual bool OnKeyDown(WKey key, unsigned modifiers);
    virtual void OnText(const WString& text);
    virtual void OnMouseDown(const WMouseEventData& at);
    virtual void OnMouseMove(const WMouseEventData& at);
    virtual void OnMouseUp(const WMouseEventData& at);
    virtual void OnFocusChanged() { Invalidate(); }
    // The mouse went elsewhere while a press was held: a window went away or disabled.
    virtual void OnCaptureLost();
    // What Enter, Escape, Space or the control's Alt letter do to it.
    virtual void Press() {}
    // The letter after "&" in the control's text, upper case; 0 when it has none.
    virtual char Mnemonic() const { return 0; }
    // Another control of the form is going away; drop any pointer to it.
    virtual void OnSiblingGone(WControl*) {}
    // A key that `focused` did not use, offered to the controls that work on its behalf
    // (an up-down control steps its partner box). True when used.
    virtual bool OnPartnerKey(WControl* /*focused*/, WKey /*key*/) { return false; }
    // Push buttons take Enter while they have the focus and show the default frame then.
    virtual bool IsPushButton() const { return false; }

  protected:
    friend class WForm;
    // The settings any kind of control may take, as a binding row gives them; each
    // class's Settings names those it takes, and its Apply hands them on here.
    void ApplyLook(std::string_view font, int foreColor, bool autoSize, std::string_view toolTip);
    // Called once bound, for the control's own reading of its template item.
    virtual void OnBound(const WDialogItem& item);
    void OnGeometryChanged(const WRect& before) override;
    // The size auto-size gives the control; its current size unless it says otherwise.
    virtual WSize ContentSize() const { return {rect_.w, rect_.h}; }
    void ApplyAutoSize();
    // Ends a press: true when it was a left-button click, pressed and released over it.
    bool EndPress(const WMouseEventData& at);
    // Whether the mouse, in the control's own pixels, is over the control.
    bool IsOver(const WMouseEventData& at) const {
        return WRect{0, 0, rect_.w, rect_.h}.Contains(at.x, at.y);
    }
    // Raises ClickEvent; the handlers may end the dialog or run a nested loop.
    void RaiseClick();

    WForm* form_ = nullptr;
    int id_ = 0;
    std::uint32_t style_ = 0;
    std::uint32_t exStyle_ = 0;
    bool autoSize_ = false;
    bool pressedOnMe_ = false;
    WString toolTip_;
};
