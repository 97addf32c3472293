// field_window: the playing field's window as the game opens it (a maximised borderless
// pop-up, style 0x91000040, from a template made in memory), and over it the end of a
// game: a message box, then the name-entry dialog. Prints the name typed and ends once
// the field has closed, and lives through the X error a late wake-up of SDL's brings.
// The script around it looks at the windows as a player would.
#include <cstdio>

#include "highscore/eintrag.h"
#include "tests/e2e/GoneWindow.h"
#include "w/app/WExeApplication.h"
#include "w/app/WMachine.h"
#include "w/app/WTimer.h"
#include "w/app/WWinMain.h"
#include "w/media/WStyles.h"
#include "w/window/WDialog.h"
#include "w/window/WMessageBox.h"

namespace {

class Field : public WDialog {
  public:
    Field() {
        CreateEvent.Attach(this, &Field::Created);
        CloseEvent.Attach(this, &Field::Closed);
        end_.TimerEvent.Attach(this, &Field::EndGame);
    }
    ~Field() override {
        Destroy();
        CreateEvent.Detach(this, &Field::Created);
        CloseEvent.Detach(this, &Field::Closed);
    }
    bool Run() {
        WDialogTemplate t;
        t.style = 0x91000040;
        t.x = 155;
        t.y = 98;
        t.cx = 256;
        t.cy = 214;
        t.pointSize = 8;
        return RunTemplate(nullptr, t);
    }
    WString name;

  private:
    bool Created(WObject*, WEventData*) {
        SetBackColor(7);
        end_.Start(1500);
        return false;
    }
    bool EndGame(WObject*, WEventData*) {
        end_.Stop();
        WMessageBox::Show(this, "Du hast 61 Punkte erreicht.", "||| Glumm Over |||");
        eintrag entry;
        entry.Create(this);
        name = entry.enteredName;
        EndDialog(0);
        return false;
    }
    bool Closed(WObject*, WEventData*) {
        EndDialog(0);
        return false;
    }
    WTimer end_;
};

class Program : public WExeApplication {
  public:
    Program() { StartEvent.Attach(this, &Program::Start); }
    bool Start(WObject*, WApplicationEventData* data) {
        Field field;
        if (!field.Run())
            data->resultCode = 1;
        std::printf("%s\n", field.name.ToUtf8().c_str());
        std::fflush(stdout);
        // A while with no window, for the script to see that nothing of them is left.
        WMachine::Current()->Events().Sleep(2000);
        SendToAWindowThatIsGone();
        data->abort = true;
        return true;
    }
};

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand) {
    Program program;
    return program.Run(instance, previous, commandLine, showCommand);
}
