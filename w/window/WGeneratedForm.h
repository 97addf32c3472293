#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "w/app/WExeApplication.h"
#include "w/window/WDialog.h"
#include "w/window/WFormTable.h"

// What every generated base does, once: it describes its window in one table and keeps
// a WGeneratedForm, which registers the create, close and destroy handlers and walks
// the table.
//
// Writing a base (here `__Foo_Base` of the form `Foo`, template "ID_Foo"):
//
//   class __Foo_Base : public WDialog {           // WModelessDialog for the start window
//     public:
//       bool Create(WForm* parent) { return LoadWindow(parent, "ID_Foo"); }
//       virtual bool SetTabOrder() { return generated_.SetTabOrder(); }
//     protected:
//       virtual bool Foo_Create() { return false; }            // the form's own create code
//       virtual bool cb_1_Click(WObject*, WEventData*) = 0;    // handlers the form defines
//       virtual bool pictb_1_LeftButtonDown(WObject*, WMouseEventData*) = 0;
//       virtual bool timer_1_Timer(WObject*, WEventData*) = 0;
//       WCommandButton* cb_1 = nullptr;                        // the Parts' members, in order
//       WTimer* timer_1 = nullptr;
//       Bar* dlg_bar = nullptr;                                // a child window object
//     private:
//       static const WFormDescription<__Foo_Base>& Description();
//       WGeneratedForm<__Foo_Base> generated_{*this, Description()};  // the last member
//   };
//
// and in its .cpp, where the member classes are complete:
//
//   const WFormDescription<__Foo_Base>& __Foo_Base::Description() {
//       using B = __Foo_Base;
//       static constexpr WFormPart<B> parts[] = {
//           WPart<&B::cb_1>(101, "cb_1", {.font = "8.MS Sans Serif.Bold", .role =
//                                         WButtonRole::Default}),
//           WPart<&B::timer_1>(),                              // timers: no item, no name
//           WPart<&B::dlg_bar>(),                              // so are window objects
//       };
//       static constexpr WFormWire<B> wires[] = {
//           WWire<&B::cb_1, &WWindow::ClickEvent, &B::cb_1_Click>(),
//           WWire<&B::pictb_1, &WWindow::LeftButtonDownEvent, &B::pictb_1_LeftButtonDown>(),
//           WWire<&B::timer_1, &WTimer::TimerEvent, &B::timer_1_Timer>(),
//           WWireForm<&WWindow::RightButtonUpEvent, &B::Foo_RightButtonUp>(),  // the window's
//       };
//       static constexpr WFormDescription<B> form{
//           .name = "Foo", .parts = parts, .wires = wires, .create = &B::Foo_Create};
//       return form;
//   }
//
// Parts, one row per member in member order. Settings (WPartSettings, in its field order):
// font, foreColor (colour number), autoSize, toolTip (Windows-1252 bytes, "Schie\xDF"),
// checked, role (Default: Enter presses it; Cancel: Escape does), released, limit,
// partner (WControlOf<&B::textb_1> for an up-down), range (WRange{30, 120}), position,
// pageSize, tickFrequency, and setup: a function `[](B& f) { f.label_1->SetText(...); }`
// for anything the fields do not cover, run after them. A setting that the member's
// class does not have fails the build, and so does a control without item or name.
//
// Wires: the handlers are virtual members of the base, declared with the event's data
// type (WMouseEventData for the mouse events), and overridden by the form class. A wire
// of a control's CreateEvent also makes the create handler raise that event, in wire
// order, after the form's own create code.
//
// Description: name (the window's internal name), parts, wires, create (the form's own
// create code), showsItself (the own create code shows the window, as the start window
// does), icon (false: no program icon), backColor and foreColor (colour numbers).
//
// The create handler, in this order: centre over the owner; make every member; the icon,
// the font "8.MS Sans Serif", the colours and the name of the window; bind every control;
// each control's settings, then its name; attach the wires; SetTabOrder; the form's own
// create code (its result is the handler's); raise the wired CreateEvents; show the
// window. The close handler ends a dialog with 0, or destroys a modeless window, and
// posts the quit message when the window is the application's main window. The destroy
// handler detaches the wires, deletes the members in member order and nulls them.
// The window's part of the create handler: icon, font, colours and internal name.
void WSetUpGeneratedWindow(WForm& form, std::string_view name, bool icon, int backColor,
                           int foreColor);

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
        for (const WFormPart<Form>& part : description_.parts) {
            if (WControl* control = part.control(form_))
                control->Bind(&form_, part.item);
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
