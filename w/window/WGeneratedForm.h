#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "w/app/WExeApplication.h"
#include "w/window/WDialog.h"
#include "w/window/WFormTable.h"

// What every generated base does, written once. A base describes its window in one
// binding list and keeps a WGeneratedForm member, which registers the create, close and
// destroy handlers on the window and walks the table the list makes.
//
// 1. The binding list, in the base's header: one macro with a row per member, in member
//    order (the order of making, binding, tab and stacking), each member's events right
//    after it, the window's own events first (each line but the last ends in a
//    backslash). Geometry, texts and styles come from the template item; the list names
//    each member, its settings and its events once:
//
//   #define FOO_BINDINGS(W_CONTROL, W_OBJECT, W_ON, W_ON_FORM)
//       W_ON_FORM(Foo, RightButtonUp)                  /* Foo_RightButtonUp */
//       W_CONTROL(WCommandButton, cb_1, 101, .role = WButtonRole::Cancel)
//       W_ON(cb_1, WWindow, Click)                     /* cb_1_Click */
//       W_OBJECT(WTimer, timer_1)                      /* bound to no item */
//       W_ON(timer_1, WTimer, Timer)
//       W_CONTROL(WPictureBox, pictb_1, 105, .toolTip = "Schie\xDF auf mich!")
//       W_ON(pictb_1, WWindow, Create)                 /* raised once it is built */
//       W_OBJECT(Bar, dlg_bar)                         /* `new Bar()`, deleted on destroy */
//
//    W_CONTROL(class, member, template item, settings...): the settings are the fields of
//    `class::Settings`, beside the class, as designated initializers in field order; one
//    the class does not take fails the build, and so does an item of a kind the class
//    does not show (`class::Fits`). W_ON(member, class, Event) attaches the handler
//    member_Event to class::EventEvent; W_ON_FORM(form, Event) form_Event to the window's.
//
// 2. The base, which keeps the name of its template's form:
//
//   class __Foo_Base : public WDialog {  // WModelessDialog for the start window
//     protected:
//       virtual bool Foo_Create() { return false; }  // the form's own create code
//       FOO_BINDINGS(W_DECLARE_CONTROL, W_DECLARE_OBJECT, W_DECLARE_ON, W_DECLARE_ON_FORM)
//       W_GENERATED_BASE(__Foo_Base, "ID_Foo")  // Create, SetTabOrder, the generated part
//   };
//
//    and in its .cpp, which includes the member classes (Bar's header too) and the item
//    numbers of the templates (assets/FormItems.h, made from the resource script), its
//    table; the rows must bind each item of the template once and no other, or the build
//    fails here:
//
//   W_DESCRIBE_FORM(__Foo_Base, FOO_BINDINGS, kobalwig_items::ID_FOO, .name = "Foo",
//                   .create = &B::Foo_Create)
//
// 3. The form class declares its handlers from the same list and defines them:
//       FOO_BINDINGS(W_NOTHING, W_NOTHING, W_OVERRIDE_ON, W_OVERRIDE_ON_FORM)
//
// The rows the macros write can be written by hand (the layer's tests do):
// WPart<&B::member>(item, "name", {settings}) and WPart<&B::timer>() in a std::tuple
// that WPartsOf<rows>() turns into the parts, WWire<&B::member, &Class::Event,
// &B::handler>() and WWireForm<&WWindow::Event, &B::handler>(). A handler
// must be a member of the base with the event's data type, or the build fails. A wire of
// a control's CreateEvent also makes the create handler raise that event, once per wire,
// in wire order. Handlers the form attaches itself (as the start window does for its own
// close handler) run before the generated ones: the newest runs first.
//
// WFormDescription: .parts, .wires, .name (the window's internal name), .create (the
// form's own create code; its result is the create handler's), .showsItself = true
// (the own create code shows the window, as the start window's does), .icon = false (no
// program icon), .backColor and .foreColor (colour numbers of the window; 0 keeps them).
//
// The create handler, in this order: centre over the owner; make every member; the
// window's icon, font "8.MS Sans Serif", colours and name; bind every control to its
// item (a control that cannot be bound, or a template item left without a control,
// destroys the window at once, so that it is never made); per control its settings,
// then its name; attach the wires; SetTabOrder (the controls front to back in member
// order; write it by hand for any other order); the form's own create code; raise the
// wired CreateEvents; show the window. A window whose own create code shows it
// (.showsItself) builds on that first showing (WForm::BuildOnFirstShow): its create
// handler makes the members, attaches the wires and runs the own create code, and the
// centring, the window's settings, the binding, the controls' settings and SetTabOrder
// wait for the showing, in that order. The close handler ends a dialog with 0, or
// destroys a modeless window, and then posts the quit message with 0 if the window is
// the application's main window; it returns true. The destroy handler detaches the
// wires, deletes the members in member order, nulls them and returns false.

// What a binding list becomes, row by row.
#define W_NOTHING(...)
// The base's members and its handlers, pure virtual.
#define W_DECLARE_CONTROL(Class, member, ...) Class* member = nullptr;
#define W_DECLARE_OBJECT(Class, member) Class* member = nullptr;
#define W_DECLARE_ON(member, Class, Name) \
    virtual bool member##_##Name(WObject* source, WEventDataOf<&Class::Name##Event>* data) = 0;
#define W_DECLARE_ON_FORM(form, Name) \
    virtual bool form##_##Name(WObject* source, WEventDataOf<&WWindow::Name##Event>* data) = 0;
// The table's rows, in the base's Description(), where B names the base.
#define W_PART_CONTROL(Class, member, item, ...) \
    WPart<&B::member>(item, #member, Class::Settings{__VA_ARGS__}),
#define W_PART_OBJECT(Class, member) WPart<&B::member>(),
#define W_WIRE_ON(member, Class, Name) \
    WWire<&B::member, &Class::Name##Event, &B::member##_##Name>(),
#define W_WIRE_ON_FORM(form, Name) WWireForm<&WWindow::Name##Event, &B::form##_##Name>(),
// A control's row against its template item, where `templateItems` are the template's.
#define W_CHECK_CONTROL(Class, member, item, ...)                                          \
    static_assert(WHasItem(templateItems, item),                                           \
                  "W_CONTROL(" #Class ", " #member ", " #item "): no such template item"); \
    static_assert(WBoundOnce(parts, item),                                                 \
                  "W_CONTROL(" #Class ", " #member ", " #item "): another row binds it");  \
    static_assert(WFitsItem<Class>(templateItems, item),                                   \
                  "W_CONTROL(" #Class ", " #member ", " #item                              \
                  "): the template item is of a kind " #Class " does not show");
// The form class's overrides of the handlers.
#define W_OVERRIDE_ON(member, Class, Name) \
    bool member##_##Name(WObject* source, WEventDataOf<&Class::Name##Event>* data) override;
#define W_OVERRIDE_ON_FORM(form, Name) \
    bool form##_##Name(WObject* source, WEventDataOf<&WWindow::Name##Event>* data) override;
// The end of a base's class: SetTabOrder, the table and the generated part, which comes
// last, since its destructor destroys the window, whose destroy handler reads the members.
#define W_GENERATED_BASE(Base, templateName)            \
  public:                                               \
    bool Create(WForm* parent) {                        \
        return LoadWindow(parent, templateName);        \
    }                                                   \
    virtual bool SetTabOrder() {                        \
        return generated_.SetTabOrder();                \
    }                                                   \
                                                        \
  private:                                              \
    static const WFormDescription<Base>& Description(); \
    WGeneratedForm<Base> generated_{*this, Description()};
// The base's Description(), from its binding list and its template's items, which the
// rows must bind each once with a control of its kind (a mismatch fails the build and
// names the row or the item); the rest are fields of WFormDescription after .parts and
// .wires. The wires get one empty row more, so that a form without handlers still has
// an array, and leave it out.
#define W_DESCRIBE_FORM(Base, BINDINGS, items, ...)                                        \
    const WFormDescription<Base>& Base::Description() {                                    \
        using B = Base;                                                                    \
        static constexpr const auto& templateItems = items;                                \
        static constexpr std::tuple rows{                                                  \
            BINDINGS(W_PART_CONTROL, W_PART_OBJECT, W_NOTHING, W_NOTHING)};                \
        static constexpr auto parts = WPartsOf<rows>();                                    \
        BINDINGS(W_CHECK_CONTROL, W_NOTHING, W_NOTHING, W_NOTHING)                         \
        static_assert(wtable::NoItemWithoutBinding<WUnboundItem(parts, templateItems)>()); \
        static constexpr WFormWire<B> wiresAndEnd[] = {                                    \
            BINDINGS(W_NOTHING, W_NOTHING, W_WIRE_ON, W_WIRE_ON_FORM) WFormWire<B>{}};     \
        static constexpr WFormDescription<B> form{                                         \
            .parts = parts,                                                                \
            .wires = std::span(wiresAndEnd, std::size(wiresAndEnd) - 1),                   \
            __VA_ARGS__};                                                                  \
        return form;                                                                       \
    }
// A test's view of the members: `using Base::member;` in a class that names its Base.
#define W_USING_CONTROL(Class, member, ...) using Base::member;
#define W_USING_OBJECT(Class, member) using Base::member;

// The window's part of the create handler: icon, font, colours and internal name.
void WSetUpGeneratedWindow(WForm& form, std::string_view name, bool icon, int backColor,
                           int foreColor);

// Whether a control of `form` is bound to template item `id`.
bool WHasControl(const WForm& form, int id);
// Says on standard error which item of which window failed: a fault of the build.
void WReportBindFault(std::string_view window, int item, std::string_view fault);

template <class Form>
class WGeneratedForm {
  public:
    WGeneratedForm(Form& form, const WFormDescription<Form>& description)
        : form_(form), description_(description) {
        if (description_.showsItself)
            form_.BuildOnFirstShow();
        form_.CreateEvent.Attach(this, &WGeneratedForm::Created);
        form_.BuildEvent.Attach(this, &WGeneratedForm::Built);
        form_.CloseEvent.Attach(this, &WGeneratedForm::Closed);
        form_.DestroyEvent.Attach(this, &WGeneratedForm::Destroyed);
    }
    WGeneratedForm(const WGeneratedForm&) = delete;
    WGeneratedForm& operator=(const WGeneratedForm&) = delete;
    // Deleting the object destroys its window first, while the handlers still exist.
    ~WGeneratedForm() {
        form_.Destroy();
        form_.CreateEvent.Detach(this, &WGeneratedForm::Created);
        form_.BuildEvent.Detach(this, &WGeneratedForm::Built);
        form_.CloseEvent.Detach(this, &WGeneratedForm::Closed);
        form_.DestroyEvent.Detach(this, &WGeneratedForm::Destroyed);
    }

    // The controls, front to back in member order.
    bool SetTabOrder() {
        std::vector<WControl*> controls;
        for (const WFormPart<Form>& part : description_.parts) {
            if (WControl* control = part.control(form_))
                controls.push_back(control);
        }
        form_.SetStackingOrder(controls);
        return true;
    }

  private:
    bool Created(WObject*, WEventData*) {
        for (const WFormPart<Form>& part : description_.parts)
            part.make(form_);
        // A window built on its first showing takes its handlers now, since its own
        // create code runs before that; the settings fire none of them.
        const bool builtNow = form_.IsBuilt();
        if (builtNow && !BuildControls())
            return true;
        for (const WFormWire<Form>& wire : description_.wires)
            wire.attach(form_);
        if (builtNow)
            form_.SetTabOrder();
        const bool result = description_.create ? (form_.*description_.create)() : false;
        if (!form_.IsCreated())
            return result;
        for (const WFormWire<Form>& wire : description_.wires) {
            if (wire.created)
                wire.created(form_)->RaiseCreateEvent();
        }
        if (!description_.showsItself)
            form_.SetVisible(true);
        return result;
    }

    bool Built(WObject*, WEventData*) {
        if (BuildControls())
            form_.SetTabOrder();
        return false;
    }

    // Centre, the window's own settings, every control bound and set up. False, with
    // the window destroyed, when a control cannot be bound.
    bool BuildControls() {
        form_.CenterOverOwner();
        WSetUpGeneratedWindow(form_, description_.name, description_.icon, description_.backColor,
                              description_.foreColor);
        if (!BindAll()) {
            // A window that lacks a control, or shows one nobody drives, is no window.
            form_.Destroy();
            return false;
        }
        for (const WFormPart<Form>& part : description_.parts)
            SetUp(part);
        return true;
    }

    // Every control to its item, and every item of the template to a control.
    bool BindAll() {
        bool bound = true;
        for (const WFormPart<Form>& part : description_.parts) {
            WControl* control = part.control(form_);
            if (control && !control->Bind(&form_, part.item)) {
                WReportBindFault(description_.name, part.item, "cannot be bound");
                bound = false;
            }
        }
        for (const WDialogItem& item : form_.Template().items) {
            if (!WHasControl(form_, item.id)) {
                WReportBindFault(description_.name, item.id, "has no control");
                bound = false;
            }
        }
        return bound;
    }

    void SetUp(const WFormPart<Form>& part) {
        part.apply(form_);
        if (WControl* control = part.control(form_))
            control->SetName(WString(part.name));
    }

    bool Closed(WObject*, WEventData*) {
        const bool wasMain = WIsMainWindow(&form_);
        if constexpr (std::derived_from<Form, WDialog>)
            form_.EndDialog(0);
        else
            form_.Destroy();
        if (wasMain)
            WPostQuitMessage(0);
        return true;
    }

    bool Destroyed(WObject*, WEventData*) {
        for (const WFormWire<Form>& wire : description_.wires)
            wire.detach(form_);
        for (const WFormPart<Form>& part : description_.parts)
            part.remove(form_);
        for (const WFormPart<Form>& part : description_.parts)
            part.clear(form_);
        return false;
    }

    Form& form_;
    const WFormDescription<Form>& description_;
};
