#pragma once

#include <string_view>

#include "w/core/WEvent.h"
#include "w/core/WString.h"
#include "w/window/WColor.h"
#include "w/window/WCursor.h"
#include "w/window/WFontSpec.h"
#include "w/window/WMouseEventData.h"
#include "w/window/WRect.h"

class WCanvas;
class WForm;

// What top-level windows and controls have in common: a place in their parent's client
// area, text, font, colours, visibility, a pointer shape, and the events the program's
// handlers attach to. Geometry is in client pixels of the parent (of the screen for a
// top-level window).
class WWindow : public WObject {
  public:
    WWindow() = default;
    ~WWindow() override = default;

    WRect GetRectangle() const { return rect_; }
    int GetLeft() const { return rect_.x; }
    int GetTop() const { return rect_.y; }
    int GetWidth() const { return rect_.w; }
    int GetHeight() const { return rect_.h; }
    virtual void SetRectangle(const WRect& rect);
    void SetLeft(int left) { SetRectangle({left, rect_.y, rect_.w, rect_.h}); }
    void SetTop(int top) { SetRectangle({rect_.x, top, rect_.w, rect_.h}); }
    void SetSize(int width, int height) { SetRectangle({rect_.x, rect_.y, width, height}); }

    bool GetVisible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    const WString& GetText() const { return text_; }
    virtual void SetText(const WString& text);
    const WFontSpec& GetFont() const { return font_; }
    void SetFont(std::string_view description);
    virtual void SetFont(const WFontSpec& font);
    WColor GetForeColor() const { return foreColor_; }
    void SetForeColor(int colorNumber) { SetForeColorRgb(WColorFromNumber(colorNumber)); }
    void SetForeColorRgb(WColor color);
    WColor GetBackColor() const { return backColor_; }
    void SetBackColor(int colorNumber) { SetBackColorRgb(WColorFromNumber(colorNumber)); }
    void SetBackColorRgb(WColor color);

    const WString& GetName() const { return name_; }
    void SetName(const WString& name) { name_ = name; }

    // The pointer shape shown while the mouse is over this window. A control without one
    // shows its form's; an empty one is the arrow.
    virtual void SetCursor(const WCursor& cursor) { cursor_ = cursor; }
    const WCursor& GetCursor() const { return cursor_; }

    virtual WForm* GetForm() = 0;
    // Marks the window's area for repainting.
    virtual void Invalidate();

    WEvent<WEventData> CreateEvent;
    WEvent<WEventData> CloseEvent;
    WEvent<WEventData> DestroyEvent;
    WEvent<WEventData> ClickEvent;
    WEvent<WMouseEventData> MouseMoveEvent;
    WEvent<WMouseEventData> LeftButtonDownEvent;
    WEvent<WMouseEventData> LeftButtonUpEvent;
    WEvent<WMouseEventData> RightButtonUpEvent;
    // The program ends: save what must be saved, now. Fired for each form when the
    // program is asked to end, before any window closes, and when the display is gone
    // and nothing can be shown any more.
    WEvent<WEventData> EndSessionEvent;

    // Raises CreateEvent so that its handlers run now.
    bool RaiseCreateEvent();

  protected:
    virtual void OnGeometryChanged(const WRect& before);

    WRect rect_;
    bool visible_ = false;
    bool enabled_ = true;
    WString text_;
    WFontSpec font_;
    WColor foreColor_ = WSysColor::Text;
    WColor backColor_ = WSysColor::Face;
    WString name_;
    WCursor cursor_;
};
