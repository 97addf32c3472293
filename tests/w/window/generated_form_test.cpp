/*
 * Tests forms that are assembled from compile-time tables of parts and wires, on a scripted
 * headless system. Two abstract bases carry such a table and declare the handlers; the structs
 * derived from them write what they observe into a log. A test queues actions for the moments when
 * the program is idle, runs the program, and the form builds its parts from the table before the
 * actions inspect or click it. Closing the form deletes the parts and nulls their pointers, so
 * parts are examined inside an action, while logs and exit codes are compared after the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/w/window/ControlBench.h"
#include "w/app/WExeApplication.h"
#include "w/app/WTimer.h"
#include "w/window/WCheckBox.h"
#include "w/window/WCommandButton.h"
#include "w/window/WDesktop.h"
#include "w/window/WDialog.h"
#include "w/window/WGeneratedForm.h"
#include "w/window/WLabel.h"
#include "w/window/WModelessDialog.h"
#include "w/window/WPictureBox.h"
#include "w/window/WSlider.h"
#include "w/window/WTextBox.h"
#include "w/window/WTextPainter.h"
#include "w/window/WUpDown.h"

namespace {

// Members whose deletion the tests can see.
int liveLabels = 0;
// Both counters are shared by the tests here and come back to zero only when each built form
// deletes its parts, so a leftover from one test would upset the count in another.
int liveChildren = 0;

struct CountedLabel : WLabel {
    CountedLabel() { ++liveLabels; }
    ~CountedLabel() override { --liveLabels; }
};
struct Child : WDialog {
    Child() { ++liveChildren; }
    ~Child() override { --liveChildren; }
};

// The picture setting's loader: 3 x 2 red pixels.
bool RedPicture(WBitmap& bitmap) {
    // Six entries are 3 times 2, one for each pixel. The last one is at (2, 1), which is the pixel
    // the build test reads back.
    bitmap = WBitmap::FromPixels(3, 2, std::vector<std::uint32_t>(6, 0xFFFF0000u));
    return true;
}

// A generated base as a form's would be, over the control bench's template.
class BenchBase : public WDialog {
  public:
    // Runs the form modally: the call comes back once the form has closed, and BenchProgram::Start
    // relies on that when it posts its own quit message afterwards.
    bool Create(WForm* parent) { return RunTemplate(parent, ControlBench::Template()); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

  protected:
    // The wires hold pointers to these pure virtual members. A call through such a pointer still
    // dispatches virtually, so the table of the base reaches the overrides in the derived form.
    virtual bool Bench_Create() = 0;
    virtual bool start_Click(WObject* source, WEventData* data) = 0;
    virtual bool label_Create(WObject* source, WEventData* data) = 0;
    virtual bool picture_Create(WObject* source, WEventData* data) = 0;
    virtual bool picture_LeftButtonDown(WObject* source, WMouseEventData* data) = 0;
    virtual bool timer_Timer(WObject* source, WEventData* data) = 0;
    virtual bool Bench_RightButtonUp(WObject* source, WMouseEventData* data) = 0;

  public:
    // The rows name these pointers as template arguments. They are null until the form builds its
    // parts and null again after it is destroyed, so they must not be followed outside that span.
    WCommandButton* start = nullptr;
    WCommandButton* quit = nullptr;
    WTimer* timer = nullptr;
    WCheckBox* mode = nullptr;
    WTextBox* time = nullptr;
    WUpDown* arrows = nullptr;
    Child* child = nullptr;
    WSlider* speed = nullptr;
    CountedLabel* label = nullptr;
    WPictureBox* picture = nullptr;

  private:
    // As a member function it may name the protected handlers, and the class is complete inside
    // its body. The tables are static because the result is a reference that generated_ goes on
    // using after the call.
    static const WFormDescription<BenchBase>& Description() {
        using B = BenchBase;
        // A row with a number binds its member to the template item of that id; the rows without
        // arguments, timer and child, make an object that has no item. The partner of arrows is an
        // id as well: 4 is time, so the position 90 ends up as the text of that box. Changing an
        // id therefore means changing the partner that refers to it.
        static constexpr std::tuple rows{
            WPart<&B::start>(1, "start", {.role = WButtonRole::Default}),
            WPart<&B::quit>(2, "quit", {.role = WButtonRole::Cancel, .released = true}),
            WPart<&B::timer>(),
            WPart<&B::mode>(3, "mode", {.autoSize = true, .checked = true}),
            WPart<&B::time>(4, "time", {.limit = 3}),
            WPart<&B::arrows>(5, "arrows",
                              {.partner = 4, .range = WRange{30, 120}, .position = 90}),
            WPart<&B::child>(),
            WPart<&B::speed>(
                6, "speed",
                {.range = WRange{100, 400}, .position = 300, .pageSize = 25, .tickFrequency = 5}),
            WPart<&B::label>(7, "label",
                             {.font = "10.MS Sans Serif.Bold",
                              .foreColor = 6,
                              .autoSize = true,
                              .toolTip = "Schie\xDF!"}),
            WPart<&B::picture>(8, "picture", {.picture = &RedPicture}),
        };
        // The tuple is passed as a template argument, so it has to be a static constant; its rows
        // have different types and could not stand in a plain array.
        static constexpr auto parts = WPartsOf<rows>();
        // The create wire of picture stands before that of label, the reverse of their rows, and
        // the log test expects the two events in the order of the wires. Moving a line here can
        // therefore break that test.
        static constexpr WFormWire<B> wires[] = {
            WWire<&B::start, &WWindow::ClickEvent, &B::start_Click>(),
            WWire<&B::picture, &WWindow::CreateEvent, &B::picture_Create>(),
            WWire<&B::picture, &WWindow::LeftButtonDownEvent, &B::picture_LeftButtonDown>(),
            WWire<&B::label, &WWindow::CreateEvent, &B::label_Create>(),
            WWire<&B::timer, &WTimer::TimerEvent, &B::timer_Timer>(),
            WWireForm<&WWindow::RightButtonUpEvent, &B::Bench_RightButtonUp>(),
        };
        // The colours are given as numbers, not as RGB values: the build test reads 7 back as
        // black and 8 as white.
        static constexpr WFormDescription<B> form{.parts = parts,
                                                  .wires = wires,
                                                  .name = "Bench",
                                                  .create = &B::Bench_Create,
                                                  .backColor = 7,
                                                  .foreColor = 8};
        return form;
    }
    // Declared after the part pointers, so it is constructed after them and destroyed before them.
    // It receives the form while only the base exists, when a virtual call would not yet reach the
    // derived handlers.
    WGeneratedForm<BenchBase> generated_{*this, Description()};
};

// The form: its handlers write what they saw into the log.
struct Bench : BenchBase {
    std::vector<std::string> log;

    bool Bench_Create() override {
        // Writes "own" only if the parts already exist under their row names while the form is
        // still hidden; any other state gives "early" and fails the comparison of the log.
        log.push_back(start->GetName() == WString("start") && !GetVisible() ? "own" : "early");
        timer->Start(50);
        return false;
    }
    bool start_Click(WObject*, WEventData*) override { return Note("click"); }
    bool label_Create(WObject*, WEventData*) override { return Note("label created"); }
    bool picture_Create(WObject*, WEventData*) override { return Note("picture created"); }
    bool picture_LeftButtonDown(WObject*, WMouseEventData*) override { return Note("picture"); }
    bool timer_Timer(WObject*, WEventData*) override {
        // Stopping first keeps the log to a single tick; a timer left running could add more
        // entries before the clicks.
        timer->Stop();
        return Note("tick");
    }
    bool Bench_RightButtonUp(WObject*, WMouseEventData*) override { return Note("right"); }
    // Returns false so that a handler can log and give its result in one expression.
    bool Note(const char* what) {
        log.emplace_back(what);
        return false;
    }
};

// Runs the bench over the template, the application's main window or not; `act` runs
// once it waits for input and the close box closes it then. The result is the exit code
// of the program's loop afterwards: 0 when the close posted the quit message.
class BenchProgram : public WExeApplication {
  public:
    BenchProgram(Bench& bench, bool isMain) : bench_(bench), isMain_(isMain) {
        // The event belongs to the base class and outlives this part of the object, so the
        // destructor takes the handler off again.
        StartEvent.Attach(this, &BenchProgram::Start);
    }
    ~BenchProgram() override { StartEvent.Detach(this, &BenchProgram::Start); }

  private:
    bool Start(WObject*, WApplicationEventData* data) {
        // Has to come before Create, which does not return until the form has closed.
        if (isMain_)
            SetMainWindow(&bench_);
        bench_.Create(nullptr);
        // Ends the loop below when the close has posted no quit message, and the result is then 7.
        // If the form was the main window, its close has already posted one and the loop ends with
        // 0, so the number tells the two cases apart.
        WPostQuitMessage(7);
        data->resultCode = ProcessMessages();
        return true;
    }
    Bench& bench_;
    bool isMain_;
};

int RunBench(Bench& bench, bool isMain, const std::function<void(HeadlessSystem&)>& act) {
    // The system lives only for this call while the bench belongs to the caller, so the form must
    // be closed before the function returns.
    HeadlessSystem system;
    system.Script().WhenIdle([&] { act(system); });
    // Queued second, so `act` sees the complete form and the close follows it.
    system.Script().WhenIdle([&] { system.PressCloseBox(bench); });
    BenchProgram program(bench, isMain);
    const int result = program.Run(&system, nullptr, nullptr, 0);
    EXPECT_FALSE(system.Script().WatchdogFired());
    return result;
}

TEST(GeneratedFormTest, BuildsEveryRowAsItsTableSays) {
    Bench bench;
    RunBench(bench, false, [&](HeadlessSystem&) {
        EXPECT_TRUE(bench.GetVisible());
        EXPECT_EQ(bench.GetName(), WString("Bench"));
        EXPECT_EQ(bench.GetFont(), WParseFontDescription("8.MS Sans Serif"));
        EXPECT_EQ(bench.GetBackColor(), WRgb(0, 0, 0));
        EXPECT_EQ(bench.GetForeColor(), WRgb(255, 255, 255));
        // timer and child are missing here on purpose: they are parts of the form but not
        // controls. The eight others stand in row order, which also makes their ids run from 1 to
        // 8.
        const std::vector<WControl*> order = {bench.start, bench.quit,   bench.mode,
                                              bench.time,  bench.arrows, bench.speed,
                                              bench.label, bench.picture};
        EXPECT_EQ(bench.Controls(), order);
        const char* const names[] = {"start",  "quit",  "mode",  "time",
                                     "arrows", "speed", "label", "picture"};
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]->GetId(), 1 + static_cast<int>(i));
            EXPECT_EQ(order[i]->GetName(), WString(names[i]));
        }
        EXPECT_EQ(bench.GetDefaultButton(), bench.start);
        EXPECT_EQ(bench.GetCancelButton(), bench.quit);
        // Although it is the cancel button, quit must not be highlighted; its row asks for that
        // with `released`.
        EXPECT_FALSE(bench.quit->GetHighlighted());
        EXPECT_TRUE(bench.mode->GetChecked());
        EXPECT_TRUE(bench.mode->GetAutoSize());
        EXPECT_EQ(bench.time->GetLimit(), 3);
        EXPECT_EQ(bench.arrows->GetBuddy(), bench.time);
        EXPECT_EQ(bench.arrows->GetLow(), 30);
        EXPECT_EQ(bench.arrows->GetHigh(), 120);
        // The text was never set directly. It comes from the position of arrows, 90, which lies
        // inside 30 to 120 and fits the limit of three characters.
        EXPECT_EQ(bench.time->GetText(), WString("90"));
        EXPECT_EQ(bench.speed->GetLow(), 100);
        EXPECT_EQ(bench.speed->GetHigh(), 400);
        EXPECT_EQ(bench.speed->GetPosition(), 300);
        EXPECT_EQ(bench.speed->GetPageSize(), 25);
        EXPECT_EQ(bench.speed->GetTickFrequency(), 5);
        EXPECT_EQ(bench.label->GetFont(), WParseFontDescription("10.MS Sans Serif.Bold"));
        EXPECT_EQ(bench.label->GetForeColor(), WRgb(0, 0, 128));
        EXPECT_EQ(bench.label->GetToolTip(), WString("Schie\xDF!"));
        // Auto-size measures the template's text in the font the row gives.
        EXPECT_EQ(bench.label->GetWidth(),
                  WTextPainter::Measure(bench.label->GetFont(), "vorne", true).w);
        EXPECT_EQ(bench.picture->GetBitmap().GetWidth(), 3);
        EXPECT_EQ(bench.picture->GetBitmap().GetPixel(2, 1), 0xFFFF0000u);
        EXPECT_NE(bench.child, nullptr);
        EXPECT_EQ(liveChildren, 1);
    });
}

TEST(GeneratedFormTest, WiresTheFormsHandlersAndRaisesTheWiredCreateEvents) {
    Bench bench;
    RunBench(bench, false, [&](HeadlessSystem& system) {
        // Rectangles are taken from the built controls, so the clicks follow the template; two
        // pixels in from the corner is enough to hit each one.
        const WRect at = bench.start->GetRectangle();
        system.Click(bench, at.x + 2, at.y + 2);
        const WRect picture = bench.picture->GetRectangle();
        system.Click(bench, picture.x + 2, picture.y + 2);
        // Aims just above the lower left corner of the client area, where the click has to reach
        // the form itself and not a control.
        system.Click(bench, 2, bench.GetClientRect().h - 2, WMouseButton::Right);
    });
    // The order is part of the check: the form's own create code, the wired create events, the
    // tick of the timer started in the create code, and then the scripted clicks.
    const std::vector<std::string> expected = {"own",   "picture created", "label created", "tick",
                                               "click", "picture",         "right"};
    EXPECT_EQ(bench.log, expected);
}

TEST(GeneratedFormTest, DestroyingDeletesAndNullsEveryMemberAndDetachesTheWires) {
    Bench bench;
    // Taken before the form is built, as the baseline. A form wire still attached after the close
    // would make the later count higher.
    const std::size_t formHandlers = bench.RightButtonUpEvent.Count();
    RunBench(bench, false, [](HeadlessSystem&) {});
    EXPECT_FALSE(bench.IsCreated());
    EXPECT_EQ(liveLabels, 0);
    EXPECT_EQ(liveChildren, 0);
    // The members have different pointer types, and a braced list in a loop needs a single one,
    // hence the casts.
    for (const void* member :
         {static_cast<const void*>(bench.start), static_cast<const void*>(bench.quit),
          static_cast<const void*>(bench.timer), static_cast<const void*>(bench.mode),
          static_cast<const void*>(bench.time), static_cast<const void*>(bench.arrows),
          static_cast<const void*>(bench.child), static_cast<const void*>(bench.speed),
          static_cast<const void*>(bench.label), static_cast<const void*>(bench.picture)}) {
        EXPECT_EQ(member, nullptr);
    }
    EXPECT_EQ(bench.RightButtonUpEvent.Count(), formHandlers);
}

TEST(GeneratedFormTest, ClosingEndsTheProgramOnlyForTheMainWindow) {
    for (const bool isMain : {false, true}) {
        SCOPED_TRACE(isMain);
        Bench bench;
        // The same close gives 0 for the main window and 7 otherwise, while the result of the
        // dialog is 0 both times.
        EXPECT_EQ(RunBench(bench, isMain, [](HeadlessSystem&) {}), isMain ? 0 : 7);
        EXPECT_EQ(bench.GetResult(), 0);
    }
}

// A window whose own create code shows it, as the start window does after its splash,
// over a hidden template of two buttons, or of three when `unbound` leaves one without a
// row. Its own code notes what is there before and after it shows the window.
class SelfShowingBase : public WModelessDialog {
  public:
    explicit SelfShowingBase(bool unbound) : unbound_(unbound) {}
    bool Create() { return CreateFromTemplate(nullptr, Made(unbound_)); }
    virtual bool SetTabOrder() { return generated_.SetTabOrder(); }

    WCommandButton* start = nullptr;
    WCommandButton* quit = nullptr;
    WTimer* timer = nullptr;

  protected:
    virtual bool Shows_Create() = 0;
    virtual bool start_Create(WObject* source, WEventData* data) = 0;
    virtual bool Shows_RightButtonUp(WObject* source, WMouseEventData* data) = 0;

  private:
    // Clearing the visible bit leaves the showing to the create code. The rows below bind ids 1
    // and 2 only, so keeping three items leaves the third without a row.
    static WDialogTemplate Made(bool unbound) {
        WDialogTemplate t = ControlBench::Template();
        t.style &= ~win32::WS_VISIBLE;
        t.items.resize(unbound ? 3 : 2);
        return t;
    }
    static const WFormDescription<SelfShowingBase>& Description() {
        using B = SelfShowingBase;
        static constexpr std::tuple rows{
            WPart<&B::start>(1, "start", {.role = WButtonRole::Default}),
            WPart<&B::quit>(2, "quit", {.role = WButtonRole::Cancel}),
            WPart<&B::timer>(),
        };
        static constexpr auto parts = WPartsOf<rows>();
        static constexpr WFormWire<B> wires[] = {
            WWire<&B::start, &WWindow::CreateEvent, &B::start_Create>(),
            WWireForm<&WWindow::RightButtonUpEvent, &B::Shows_RightButtonUp>(),
        };
        // With `showsItself` the create code runs before the form is built, and building happens
        // when that code makes the window visible.
        static constexpr WFormDescription<B> form{.parts = parts,
                                                  .wires = wires,
                                                  .name = "Shows",
                                                  .create = &B::Shows_Create,
                                                  .showsItself = true};
        return form;
    }
    bool unbound_;
    WGeneratedForm<SelfShowingBase> generated_{*this, Description()};
};

struct SelfShowing : SelfShowingBase {
    using SelfShowingBase::SelfShowingBase;
    // Raised by the callback the test installs for each window the system creates. It must be 0
    // before the showing and 1 after it, so the buttons add none of their own.
    int platformWindows = 0;
    std::vector<std::string> log;

    bool Shows_Create() override {
        // Before the showing the part objects and the form's wires exist, but nothing is bound:
        // start has no form, the form has no name and its control list is empty.
        Note("before", platformWindows == 0 && IsCreated() && !IsBuilt() && start &&
                           !start->GetForm() && GetName().IsEmpty() && Controls().empty() &&
                           RightButtonUpEvent.Count() > 0);
        SetVisible(true);
        // An item without a row makes the build fail, and the form is destroyed inside SetVisible.
        // The create code goes on running, so it must leave here before it touches start or quit.
        if (!IsCreated())
            return Note("destroyed at its showing", true);
        // The form is to be centred across the work area: with an area from 0 to 800 and a form
        // 300 wide, the left edge would be (800 - 300) / 2 = 250.
        const WRect area = WDesktop::Current()->Display()->WorkArea();
        Note("after", platformWindows == 1 && IsBuilt() && GetVisible() &&
                          start->GetForm() == this && start->GetName() == WString("start") &&
                          GetName() == WString("Shows") && GetDefaultButton() == start &&
                          GetCancelButton() == quit && GetFocus() == start &&
                          GetLeft() == area.x + (area.w - GetWidth()) / 2);
        return false;
    }
    bool start_Create(WObject*, WEventData*) override { return Note("start created", true); }
    bool Shows_RightButtonUp(WObject*, WMouseEventData*) override { return false; }
    // A condition that fails appends ": wrong" to the entry, so the comparison of the log shows
    // which stage broke.
    bool Note(const char* what, bool holds) {
        log.push_back(std::string(what) + (holds ? "" : ": wrong"));
        return false;
    }
};

// Creates the window on start and runs the loop while it exists.
class SelfShowingProgram : public WExeApplication {
  public:
    explicit SelfShowingProgram(SelfShowing& form) : form_(form) {
        StartEvent.Attach(this, &SelfShowingProgram::Start);
    }
    ~SelfShowingProgram() override { StartEvent.Detach(this, &SelfShowingProgram::Start); }

  private:
    bool Start(WObject*, WApplicationEventData* data) {
        SetMainWindow(&form_);
        created = form_.Create();
        // If the form destroyed itself while being shown, no window is left whose close could end
        // the loop, so the loop is not entered.
        if (created)
            data->resultCode = ProcessMessages();
        return true;
    }
    SelfShowing& form_;

  public:
    bool created = false;
};

TEST(GeneratedFormTest, AWindowThatShowsItselfIsBuiltAtItsShowing) {
    for (const bool unbound : {false, true}) {
        SCOPED_TRACE(unbound);
        HeadlessSystem system;
        SelfShowing form(unbound);
        system.OnWindowCreated([&] { ++form.platformWindows; });
        system.Script().WhenIdle([&] { system.PressCloseBox(form); });
        SelfShowingProgram program(form);
        program.Run(&system, nullptr, nullptr, 0);
        EXPECT_FALSE(system.Script().WatchdogFired());
        // With an unbound item the create event of start is not raised. Otherwise it comes after
        // "after", once the form's own create code has finished.
        const std::vector<std::string> expected =
            unbound ? std::vector<std::string>{"before", "destroyed at its showing"}
                    : std::vector<std::string>{"before", "after", "start created"};
        EXPECT_EQ(form.log, expected);
        EXPECT_EQ(program.created, !unbound);
        EXPECT_FALSE(form.IsCreated());
    }
}

}  // namespace
