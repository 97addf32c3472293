#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "w/core/WEvent.h"
#include "w/media/WTemplateItemKind.h"
#include "w/window/WControl.h"

// The rows a generated base describes its window with. WGeneratedForm.h walks them and
// tells how to write them.

namespace wtable {
template <class Form, class T>
Form FormOf(T* Form::*);
template <class Form, class T>
T TypeOf(T* Form::*);
template <class Form, class Data>
Form HandlerFormOf(bool (Form::*)(WObject*, Data*));
template <class Form, class Data>
Data HandlerDataOf(bool (Form::*)(WObject*, Data*));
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

// One member of a generated base, as the create and destroy handlers walk them: a
// control bound to a template item, or a timer or window object bound to none.
template <class Form>
struct WFormPart {
    void (*make)(Form&);
    void (*remove)(Form&);  // deletes, and leaves the pointer for `clear`
    void (*clear)(Form&);
    WControl* (*control)(Form&);  // null for a timer or a window object
    void (*apply)(Form&);         // the row's settings, in the control's own Apply
    int item = 0;
    std::string_view name = {};
};

// One handler of the form attached to an event of a member or of the window itself.
template <class Form>
struct WFormWire {
    void (*attach)(Form&) = nullptr;
    void (*detach)(Form&) = nullptr;
    // The control whose CreateEvent this wires: the create handler raises it.
    WWindow* (*created)(Form&) = nullptr;
};

// The row of a control: its item, its name and the settings its class takes, typed.
template <auto Member>
struct WControlRow {
    int item = 0;
    std::string_view name = {};
    typename WMemberTypeOf<Member>::Settings settings = {};
};

// The row of a timer or a window object.
template <auto Member>
struct WObjectRow {};

namespace wtable {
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
    static void ApplyNothing(Form&) {}
};

template <const auto& Rows, std::size_t I, auto Member>
void ApplyRow(WFormOf<Member>& form) {
    if (form.*Member)
        (form.*Member)->Apply(std::get<I>(Rows).settings);
}

template <const auto& Rows, std::size_t I, auto Member>
constexpr WFormPart<WFormOf<Member>> PartOf(const WControlRow<Member>& row) {
    using Ops = PartOps<Member>;
    return {&Ops::Make, &Ops::Remove, &Ops::Clear, &Ops::Control, &ApplyRow<Rows, I, Member>,
            row.item,   row.name};
}

template <const auto& Rows, std::size_t I, auto Member>
constexpr WFormPart<WFormOf<Member>> PartOf(const WObjectRow<Member>&) {
    using Ops = PartOps<Member>;
    return {&Ops::Make, &Ops::Remove, &Ops::Clear, &Ops::Control, &Ops::ApplyNothing};
}
}  // namespace wtable

// A control bound to template item `item`, with its internal name and the settings of
// its class (`T::Settings`, beside the class): a setting the class does not take does
// not compile.
template <auto Member>
consteval WControlRow<Member> WPart(int item, std::string_view name,
                                    typename WMemberTypeOf<Member>::Settings settings = {}) {
    static_assert(std::derived_from<WMemberTypeOf<Member>, WControl>,
                  "only a control is bound to a template item");
    if (item == 0 || name.empty())
        throw "a control has a template item and a name";
    return {item, name, settings};
}

// A timer or a window object: made and deleted with the controls, bound to nothing.
template <auto Member>
consteval WObjectRow<Member> WPart() {
    static_assert(!std::derived_from<WMemberTypeOf<Member>, WControl>,
                  "a control is bound to a template item and named");
    return {};
}

// The rows of a base, a std::tuple of WPart results in member order, as the uniform
// parts the handlers walk.
template <const auto& Rows>
consteval auto WPartsOf() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{wtable::PartOf<Rows, I>(std::get<I>(Rows))...};
    }
    (std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Rows)>>>{});
}

// Handler of the form on `Event` of the control, timer or object that `Member` holds:
// WWire<&B::cb_1, &WWindow::ClickEvent, &B::cb_1_Click>().
template <auto Member, auto Event, auto Handler>
consteval WFormWire<WFormOf<Member>> WWire() {
    using Form = WFormOf<Member>;
    static_assert(std::is_same_v<decltype(wtable::HandlerFormOf(Handler)), Form>,
                  "the handler is a member function of the base, virtual for the form");
    static_assert(std::is_same_v<decltype(wtable::HandlerDataOf(Handler)), WEventDataOf<Event>>,
                  "the handler takes the data of its event");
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
    static_assert(std::is_same_v<decltype(wtable::HandlerDataOf(Handler)), WEventDataOf<Event>>,
                  "the handler takes the data of its event");
    struct Ops {
        static void Attach(Form& f) { (f.*Event).Attach(&f, Handler); }
        static void Detach(Form& f) { (f.*Event).Detach(&f, Handler); }
    };
    return WFormWire<Form>{&Ops::Attach, &Ops::Detach, nullptr};
}

// The checks of a binding list against its template, as the resource compiler lists its
// items (kobalwig_items in assets/FormItems.h). WGeneratedForm.h's W_DESCRIBE_FORM makes
// each a static_assert, so that the build names the row or the item at fault.
namespace wtable {
// The index of `item` among the template's items, or -1. An index, not a pointer: the
// undefined-behaviour sanitizer keeps a pointer into a static array from being a
// constant expression.
template <std::size_t M>
constexpr int FindItem(const std::array<WTemplateItemKind, M>& items, int item) {
    for (std::size_t i = 0; i < M; ++i) {
        if (items[i].id == item)
            return static_cast<int>(i);
    }
    return -1;
}

template <class Form, std::size_t N>
constexpr int BindingsOf(const std::array<WFormPart<Form>, N>& parts, int item) {
    int bindings = 0;
    for (const WFormPart<Form>& part : parts)
        bindings += part.item == item ? 1 : 0;
    return bindings;
}
}  // namespace wtable

// Whether template item `item` is of a kind that control class `T` shows (`T::Fits`);
// an item the template lacks fails WHasItem instead.
template <class T, std::size_t M>
constexpr bool WFitsItem(const std::array<WTemplateItemKind, M>& items, int item) {
    const int index = wtable::FindItem(items, item);
    if (index < 0)
        return true;
    const WTemplateItemKind& kind = items[static_cast<std::size_t>(index)];
    return T::Fits(kind.controlClass, kind.style);
}

// Whether `item` is in the template at all.
template <std::size_t M>
constexpr bool WHasItem(const std::array<WTemplateItemKind, M>& items, int item) {
    return wtable::FindItem(items, item) >= 0;
}

// Whether exactly one of `parts` binds `item`.
template <class Form, std::size_t N>
constexpr bool WBoundOnce(const std::array<WFormPart<Form>, N>& parts, int item) {
    return wtable::BindingsOf(parts, item) == 1;
}

namespace wtable {
// Fails to instantiate for an item that no row binds, and names it in the instantiation.
template <int UnboundItem>
constexpr bool NoItemWithoutBinding() {
    static_assert(UnboundItem == 0, "a template item has no binding: UnboundItem is its number");
    return true;
}
}  // namespace wtable

// The first item of the template that no row binds, or 0.
template <class Form, std::size_t N, std::size_t M>
constexpr int WUnboundItem(const std::array<WFormPart<Form>, N>& parts,
                           const std::array<WTemplateItemKind, M>& items) {
    for (const WTemplateItemKind& kind : items) {
        if (wtable::BindingsOf(parts, kind.id) == 0)
            return kind.id;
    }
    return 0;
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
