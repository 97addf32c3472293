#pragma once

#include <memory>

#include "w/window/WDialog.h"

class WCommandButton;
class WInfoIcon;
class WLabel;

// The modal message box with the information sign and one OK button, which Enter and
// Escape press. It disables its owner and every window that owns the owner, shows
// itself in front, sized to its text and centred over the owner, and returns when it
// has been closed.
class WMessageBox : public WDialog {
  public:
    static constexpr int kOk = 1;

    ~WMessageBox() override;

    // kOk once the box has been closed, by its button, its close box or because the
    // program is ending; 0 when it could not be shown.
    static int Show(WForm* owner, const WString& text, const WString& caption);

    // While the box is shown: its text and its button.
    const WLabel* MessageLabel() const { return label_.get(); }
    const WCommandButton* OkButton() const { return ok_.get(); }

  private:
    explicit WMessageBox(const WString& text);
    bool MessageBox_Create(WObject* source, WEventData* data);
    bool MessageBox_Close(WObject* source, WEventData* data);
    bool MessageBox_Destroy(WObject* source, WEventData* data);
    bool ok_Click(WObject* source, WEventData* data);
    void LayOutContent();

    WString message_;
    std::unique_ptr<WInfoIcon> icon_;
    std::unique_ptr<WLabel> label_;
    std::unique_ptr<WCommandButton> ok_;
};
