#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "w/core/WEvent.h"
#include "w/window/WControl.h"
#include "w/window/WControlSettings.h"

// The rows a generated base describes its window with. WGeneratedForm.h walks them and
// tells how to write them.

namespace wtable {
template <class Form, class T>
Form FormOf(T* Form::*);
template <class Form, class T>
T TypeOf(T* Form::*);
template <class Form, class Data>
Form HandlerFormOf(bool (Form::*)(WObject*, Data*));
template <class Source, class Data>
Data EventDataOf(WEvent<Data> Source::*);
}  // namespace wtable

// The base that declares member pointer `Member`, and the class `Member` points to.
template <auto Member>
using WFormOf = decltype(wtable::FormOf(Member));
template <auto Member>
using WMemberTypeOf = decltype(wtable::TypeOf(Member));
// The data type of event `Event`: WEventDataOf<&WWindow::MouseMoveEvent> is WMouseEventData.
template <auto Event>
using WEventDataOf = decltype(wtable::EventDataOf(Event));

// One member of a generated base: a control bound to a template item, or a timer or
// window object bound to none.
template <class Form>
struct WFormPart {
    void (*make)(Form&);
    void (*remove)(Form&);  // deletes, and leaves the pointer for `clear`
    void (*clear)(Form&);
    WControl* (*control)(Form&);  // null for a timer or a window object
    void (*apply)(Form&, const WPartSettings&);
    int item = 0;
    std::string_view name = {};
    WPartSettings settings = {};
};

// One handler of the form attached to an event of a member or of the window itself.
template <class Form>
struct WFormWire {
    void (*attach)(Form&) = nullptr;
    void (*detach)(Form&) = nullptr;
    // The control whose CreateEvent this wires: the create handler raises it.
    WWindow* (*created)(Form&) = nullptr;
};

namespace wtable {
// The control of `form` bound to template item `item`, or null.
WControl* ControlWithItem(WForm& form, int item);
// Decodes a picture setting into `box`.
void ShowPicture(WControl& box, bool (*picture)(WBitmap&));

template <class T>
void Apply(T& c, const WPartSettings& s) {
    if constexpr (std::derived_from<T, WControl>) {
        if (!s.font.empty())
            c.SetFont(s.font);
        if (s.foreColor != 0)
            c.SetForeColor(s.foreColor);
        if (s.autoSize)
            c.SetAutoSize(true);
        if (!s.toolTip.empty())
            c.SetToolTip(WString(s.toolTip));
        if (s.picture)
            ShowPicture(c, s.picture);
    }
    if constexpr (requires { c.SetChecked(true); }) {
        if (s.checked)
            c.SetChecked(true);
    }
    if constexpr (requires { c.SetDefault(true); }) {
        if (s.role == WButtonRole::Default)
            c.SetDefault(true);
        if (s.role == WButtonRole::Cancel)
            c.GetForm()->SetCancelButton(&c);
        if (s.released)
            c.SetHighlighted(false);
    }
    if constexpr (requires { c.SetLimit(1); }) {
        if (s.limit != 0)
            c.SetLimit(s.limit);
    }
    if constexpr (requires { c.SetBuddy(nullptr); }) {
        if (s.partner != 0 && c.GetForm())
            c.SetBuddy(ControlWithItem(*c.GetForm(), s.partner));
    }
    if constexpr (requires { c.SetRange(0, 1); }) {
        if (s.range)
            c.SetRange(s.range->low, s.range->high);
        if (s.position)
            c.SetPosition(*s.position);
    }
    if constexpr (requires { c.SetPageSize(1); }) {
        if (s.pageSize)
            c.SetPageSize(*s.pageSize);
        if (s.tickFrequency)
            c.SetTickFrequency(*s.tickFrequency);
    }
}

template <auto Member>
struct PartOps {
    using Form = WFormOf<Member>;
    using T = WMemberTypeOf<Member>;
    static void Make(Form& f) { f.*Member = new T(); }
    static void Remove(Form& f) { delete (f.*Member); }
    static void Clear(Form& f) { f.*Member = nullptr; }
    static WControl* Control(Form& f) {
        if constexpr (std::derived_from<T, WControl>)
            return f.*Member;
        else
            return nullptr;
    }
    static void ApplyTo(Form& f, const WPartSettings& s) {
        if (f.*Member)
            Apply(*(f.*Member), s);
    }
};
}  // namespace wtable

// A control bound to template item `item`, with its internal name and the settings of
// its class (WControlSettings.h): a setting the class does not take does not compile.
template <auto Member>
consteval WFormPart<WFormOf<Member>> WPart(int item, std::string_view name,
                                           WSettingsOf<WMemberTypeOf<Member>> settings = {}) {
    using Ops = wtable::PartOps<Member>;
    if (item == 0 || name.empty())
        throw "a control has a template item and a name";
    return {&Ops::Make,    &Ops::Remove, &Ops::Clear, &Ops::Control,
            &Ops::ApplyTo, item,         name,        settings.Record()};
}

// A timer or a window object: made and deleted with the controls, bound to nothing.
template <auto Member>
consteval WFormPart<WFormOf<Member>> WPart() {
    using Ops = wtable::PartOps<Member>;
    static_assert(!std::derived_from<WMemberTypeOf<Member>, WControl>,
                  "a control is bound to a template item and named");
    return {&Ops::Make, &Ops::Remove, &Ops::Clear, &Ops::Control, &Ops::ApplyTo};
}

// Handler of the form on `Event` of the control, timer or object that `Member` holds:
// WWire<&B::cb_1, &WWindow::ClickEvent, &B::cb_1_Click>().
template <auto Member, auto Event, auto Handler>
consteval WFormWire<WFormOf<Member>> WWire() {
    using Form = WFormOf<Member>;
    static_assert(std::is_same_v<decltype(wtable::HandlerFormOf(Handler)), Form>,
                  "the handler is a member function of the base, virtual for the form");
    struct Ops {
        static void Attach(Form& f) {
            if (f.*Member)
                ((f.*Member)->*Event).Attach(&f, Handler);
        }
        static void Detach(Form& f) {
            if (f.*Member)
                ((f.*Member)->*Event).Detach(&f, Handler);
        }
    };
    if constexpr (std::is_same_v<decltype(Event), decltype(&WWindow::CreateEvent)>) {
        if (Event == &WWindow::CreateEvent)
            return {&Ops::Attach, &Ops::Detach, [](Form& f) -> WWindow* { return f.*Member; }};
    }
    return {&Ops::Attach, &Ops::Detach, nullptr};
}

// Handler of the form on `Event` of the window itself:
// WWireForm<&WWindow::RightButtonUpEvent, &B::Spiel_RightButtonUp>().
template <auto Event, auto Handler>
consteval auto WWireForm() {
    using Form = decltype(wtable::HandlerFormOf(Handler));
    struct Ops {
        static void Attach(Form& f) { (f.*Event).Attach(&f, Handler); }
        static void Detach(Form& f) { (f.*Event).Detach(&f, Handler); }
    };
    return WFormWire<Form>{&Ops::Attach, &Ops::Detach, nullptr};
}

// Fails the build unless `parts` bind every item of the template once and no other item.
// `items` are the template's item numbers, as the resource compiler lists them.
template <class Form, std::size_t N, std::size_t M>
consteval bool WBindsEveryItemOnce(const WFormPart<Form> (&parts)[N],
                                   const std::array<int, M>& items) {
    for (const int item : items) {
        int bindings = 0;
        for (const WFormPart<Form>& part : parts)
            bindings += part.item == item ? 1 : 0;
        if (bindings == 0)
            throw "a template item has no binding";
        if (bindings > 1)
            throw "a template item has two bindings";
    }
    for (const WFormPart<Form>& part : parts) {
        bool inTemplate = part.item == 0;
        for (const int item : items)
            inTemplate = inTemplate || item == part.item;
        if (!inTemplate)
            throw "a binding names an item that the template does not have";
    }
    return true;
}

// The whole of a generated base: its window and its members.
template <class Form>
struct WFormDescription {
    std::span<const WFormPart<Form>> parts = {};  // in member order
    std::span<const WFormWire<Form>> wires = {};
    std::string_view name = {};        // the window's internal name
    bool (Form::*create)() = nullptr;  // the form's own create code
    bool showsItself = false;          // the own create code makes the window visible
    bool icon = true;                  // the program's icon, resource 100
    int backColor = 0;                 // colour numbers of the window; 0 keeps the default
    int foreColor = 0;
};
