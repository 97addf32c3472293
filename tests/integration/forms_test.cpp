#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Spiel.h"
#include "highscore/WHighScore.h"
#include "highscore/eintrag.h"
#include "highscore/high.h"
#include "settings/Form1.h"
#include "settings/Splash.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/window/WControl.h"

namespace {

// A window of the program says what it is made of once: every item of its template
// becomes one control, named, and no control is made that the template does not place.
void ExpectEveryItemBoundOnce(const WForm& form) {
    ASSERT_TRUE(form.IsCreated());
    std::multiset<int> ids;
    std::set<std::string> names;
    for (const WControl* control : form.Controls()) {
        ids.insert(control->GetId());
        const std::string name(control->GetName().View());
        EXPECT_FALSE(name.empty()) << "item " << control->GetId();
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    std::multiset<int> items;
    for (const WDialogItem& item : form.Template().items)
        items.insert(item.id);
    EXPECT_EQ(ids, items);
}

// Opens a window of the program; `look` runs once it has been built. The result is
// Create's: whether the window could be made.
using Opener = std::function<bool(HeadlessSystem&, const std::function<void(WForm&)>& look)>;

// A modal window: looked at as soon as it runs, then closed with its close box,
// or with Escape where it has none (the playing field).
template <class Form>
bool OpenModal(HeadlessSystem& system, const std::function<void(WForm&)>& look, Form& form,
               bool escape = false) {
    system.Script().After(1, [&] {
        look(form);
        if (escape)
            system.PressKey(form, WKey::Escape);
        else
            system.PressCloseBox(form);
    });
    return form.Create(nullptr);
}

// The start window runs its splash while it is being built.
struct StartWindow : Form1 {
    using Form1::dlg_splash;
};

struct FormCase {
    const char* name;
    Opener open;
};

const std::vector<FormCase> kForms = {
    {"Form1",
     [](HeadlessSystem& system, const std::function<void(WForm&)>& look) {
         auto window = std::make_unique<StartWindow>();
         system.Script().WhenIdle([&] { system.Click(*window->dlg_splash, 10, 10); });
         const bool made = window->Create(nullptr);
         if (made)
             look(*window);
         return made;
     }},
    {"Splash",
     [](HeadlessSystem& system, const std::function<void(WForm&)>& look) {
         Splash splash;
         return OpenModal(system, look, splash);
     }},
    {"Spiel",
     [](HeadlessSystem& system, const std::function<void(WForm&)>& look) {
         WHighScore table;
         table.SetDefaults();
         Spiel field;
         field.SetSettings(80, 600, 90, &table, false, false);
         return OpenModal(system, look, field, true);
     }},
    {"high",
     [](HeadlessSystem& system, const std::function<void(WForm&)>& look) {
         WHighScore table;
         table.SetDefaults();
         high scores;
         scores.SetHighScore(&table);
         return OpenModal(system, look, scores);
     }},
    {"eintrag",
     [](HeadlessSystem& system, const std::function<void(WForm&)>& look) {
         eintrag entry;
         return OpenModal(system, look, entry);
     }},
};

TEST(GameFormsTest, EveryWindowBindsEachItemOfItsTemplateOnceAndNoOther) {
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.name);
        HeadlessSystem system;
        int looked = 0;
        RunInProgram(system, [&] {
            EXPECT_TRUE(form.open(system, [&](WForm& window) {
                ++looked;
                EXPECT_EQ(window.GetName(), WString(form.name));
                ExpectEveryItemBoundOnce(window);
            }));
        });
        EXPECT_EQ(looked, 1);
        EXPECT_FALSE(system.Script().WatchdogFired());
    }
}

}  // namespace
