#pragma once

#include <string_view>

#include "w/window/WForm.h"

// A modal window. LoadWindow creates it from its template, disables its owner, runs a
// nested loop until EndDialog, destroys the window and gives the owner back its input.
// A dialog that is already running refuses to run again.
class WDialog : public WForm, protected WLoopHost {
  public:
    WDialog() = default;
    ~WDialog() override = default;

    // True when the dialog ran; false when it was running already or could not be made.
    bool LoadWindow(WForm* owner, std::string_view templateName);
    void EndDialog(int result);
    bool IsRunning() const { return running_; }
    int GetResult() const { return result_; }

  protected:
    // LoadWindow with a template made in memory instead of one of the module's.
    bool RunTemplate(WForm* owner, WDialogTemplate made);
    bool IsLoopEnded() const override { return ended_; }
    void CloseForQuitRequest() override { FireClose(); }
    bool RunsModally() const override { return running_; }

  private:
    // Creates the window with `create`, then runs it as LoadWindow says.
    template <class Create>
    bool RunModal(WForm* owner, Create create);

    bool running_ = false;
    bool ended_ = false;
    int result_ = 0;
};
