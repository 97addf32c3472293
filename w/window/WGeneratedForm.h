#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "w/app/WExeApplication.h"
#include "w/window/WDialog.h"
#include "w/window/WFormTable.h"

// What every generated base does, written once. A base describes its window in one
// table and keeps a WGeneratedForm member, which registers the create, close and
// destroy handlers on the window and walks the table.
//
// 1. The header. Members stay the named raw pointers, null while no window exists.
//    Handlers of the form class are declared here as virtuals, with the data type of
//    their event (WMouseEventData for mouse events, WEventData for the others), and
//    overridden by the form class:
//
//   class __Foo_Base : public WDialog {  // WModelessDialog for the start window
//     public:
//       bool Create(WForm* parent) { return LoadWindow(parent, "ID_Foo"); }
//       virtual bool SetTabOrder() { return generated_.SetTabOrder(); }
//     protected:
//       virtual bool Foo_Create() { return false; }  // the form's own create code
//       virtual bool Foo_RightButtonUp(WObject* source, WMouseEventData* data) = 0;
//       virtual bool cb_1_Click(WObject* source, WEventData* data) = 0;
//       virtual bool pictb_1_LeftButtonDown(WObject* source, WMouseEventData* data) = 0;
//       virtual bool pictb_1_Create(WObject* source, WEventData* data) = 0;
//       virtual bool timer_1_Timer(WObject* source, WEventData* data) = 0;
//       WCommandButton* cb_1 = nullptr;  // in the order the form's members are given
//       WTimer* timer_1 = nullptr;
//       WPictureBox* pictb_1 = nullptr;
//       Bar* dlg_bar = nullptr;          // a child window object, forward declared
//     private:
//       static const WFormDescription<__Foo_Base>& Description();
//       // Last: its destructor destroys the window, whose destroy handler reads the members.
//       WGeneratedForm<__Foo_Base> generated_{*this, Description()};
//   };
//
// 2. The table, in the .cpp, which includes the member classes (Bar's header too). It is
//    a static member function so that it may name the protected members:
//
//   const WFormDescription<__Foo_Base>& __Foo_Base::Description() {
//       using B = __Foo_Base;
//       // clang-format off (it would pack short rows two to a line)
//       static constexpr WFormPart<B> parts[] = {  // one row per member, in member order
//           WPart<&B::cb_1>(101, "cb_1", {.role = WButtonRole::Cancel, .released = true}),
//           WPart<&B::timer_1>(),  // a timer: no item, no name, made and deleted only
//           WPart<&B::pictb_1>(105, "pictb_1", {.toolTip = "Schie\xDF auf mich!"}),
//           WPart<&B::dlg_bar>(),  // a window object: `new Bar()`, deleted on destroy
//       };
//       // clang-format on
//       static constexpr WFormWire<B> wires[] = {  // attached in this order
//           WWire<&B::cb_1, &WWindow::ClickEvent, &B::cb_1_Click>(),
//           WWire<&B::pictb_1, &WWindow::LeftButtonDownEvent, &B::pictb_1_LeftButtonDown>(),
//           WWire<&B::pictb_1, &WWindow::CreateEvent, &B::pictb_1_Create>(),
//           WWire<&B::timer_1, &WTimer::TimerEvent, &B::timer_1_Timer>(),
//           WWireForm<&WWindow::RightButtonUpEvent, &B::Foo_RightButtonUp>(),  // the window
//       };
//       static constexpr WFormDescription<B> form{
//           .name = "Foo", .parts = parts, .wires = wires, .create = &B::Foo_Create};
//       // The rows bind the template's items, each once, and no other (assets/FormItems.h
//       // is made from the resource script); a mismatch fails the build here.
//       static_assert(WBindsEveryItemOnce(parts, kobalwig_items::ID_FOO));
//       return form;
//   }
//
// A control's row: WPart<&B::member>(template item, "internal name", {settings}). The
// settings are the fields of WPartSettings, written in its field order (designated
// initializers), each left out when not needed:
//   .font = "10.MS Sans Serif.Bold"   .foreColor = 6 (colour number)   .autoSize = true
//   .toolTip = "Schie\xDF!" (Windows-1252 bytes)   .checked = true (check box)
//   .role = WButtonRole::Default (Enter presses it) or ::Cancel (Escape does), .released
//   = true (push button drawn not highlighted)   .limit = 15 (text box)
//   .partner = WControlOf<&B::textb_1>, .range = WRange{30, 120}, .position = 90 (up-down;
//   the partner is set first, so the position shows in it)
//   .range, .position, .pageSize = 20, .tickFrequency = 1 (track bar)
//   .setup = [](B& f) { f.pictb_3->SetBitmap(...); } for anything else; it runs after
//   the fields, before the name.
// A setting that the member's class has no operation for fails the build, as does a
// control row without item and name or a timer row with them. Texts, styles and places
// come from the template item.
//
// Wires: WWire<&B::member, &Class::Event, &B::handler>() for an event of a control, a
// timer or a window object (&WTimer::TimerEvent, &WSlider::ScrollEvent, ...), and
// WWireForm<&WWindow::Event, &B::handler>() for one of the window itself. The handler
// must be a member of the base with the event's data type, or the build fails. A wire
// of a control's CreateEvent also makes the create handler raise that event, once per
// wire, in wire order. Handlers the form attaches itself (as the start window does for
// its own close handler) run before the generated ones: the newest runs first.
//
// WFormDescription: .name (the window's internal name), .parts, .wires, .create (the
// form's own create code; its result is the create handler's), .showsItself = true
// (the own create code shows the window, as the start window's does), .icon = false (no
// program icon), .backColor and .foreColor (colour numbers of the window; 0 keeps them).
//
// The create handler, in this order: centre over the owner; make every member; the
// window's icon, font "8.MS Sans Serif", colours and name; bind every control to its
// item (a control that cannot be bound, or a template item left without a control,
// destroys the window at once, so that it is never made); per control its settings,
// then its name; attach the wires; SetTabOrder (the
// controls front to back in member order; write it by hand for any other order); the
// form's own create code; raise the wired CreateEvents; show the window. The close
// handler ends a dialog with 0, or destroys a modeless window, and then posts the quit
// message with 0 if the window is the application's main window; it returns true. The
// destroy handler detaches the wires, deletes the members in member order, nulls them
// and returns false.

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
        form_.CreateEvent.Attach(this, &WGeneratedForm::Created);
        form_.CloseEvent.Attach(this, &WGeneratedForm::Closed);
        form_.DestroyEvent.Attach(this, &WGeneratedForm::Destroyed);
    }
    WGeneratedForm(const WGeneratedForm&) = delete;
    WGeneratedForm& operator=(const WGeneratedForm&) = delete;
    // Deleting the object destroys its window first, while the handlers still exist.
    ~WGeneratedForm() {
        form_.Destroy();
        form_.CreateEvent.Detach(this, &WGeneratedForm::Created);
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
        form_.CenterOverOwner();
        for (const WFormPart<Form>& part : description_.parts)
            part.make(form_);
        WSetUpGeneratedWindow(form_, description_.name, description_.icon, description_.backColor,
                              description_.foreColor);
        if (!BindAll()) {
            // A window that lacks a control, or shows one nobody drives, is no window.
            form_.Destroy();
            return true;
        }
        for (const WFormPart<Form>& part : description_.parts)
            SetUp(part);
        for (const WFormWire<Form>& wire : description_.wires)
            wire.attach(form_);
        form_.SetTabOrder();
        const bool result = description_.create ? (form_.*description_.create)() : false;
        for (const WFormWire<Form>& wire : description_.wires) {
            if (wire.created)
                wire.created(form_)->RaiseCreateEvent();
        }
        if (!description_.showsItself)
            form_.SetVisible(true);
        return result;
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
        part.apply(form_, part.settings);
        if (part.settings.setup)
            part.settings.setup(form_);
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
