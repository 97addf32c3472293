/*
 * Gives tests a dialog with one picture and one label that can run with or without an owner form.
 * Run opens a template made in memory; the create event leads to Built, which binds items 105 and
 * 107 and sets their colours, positions and bitmap, and the close event ends the dialog with
 * result 0.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "w/media/WStyles.h"
#include "w/window/WDialog.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

// A black full-screen pop-up made in memory with the playing field's styles (pop-up,
// visible, maximised, font given), a hidden picture box and a label.
class FieldBench : public WDialog {
  public:
    // The sum of WS_POPUP 0x80000000, WS_VISIBLE 0x10000000, WS_MAXIMIZE 0x01000000 and DS_SETFONT
    // 0x40.
    static constexpr std::uint32_t kFieldStyle = 0x91000040;
    WPictureBox figure;
    WLabel score;

    FieldBench() {
        CreateEvent.Attach(this, &FieldBench::Built);
        CloseEvent.Attach(this, &FieldBench::Closed);
    }
    ~FieldBench() override {
        // Comes first because the two controls are destroyed before the base class destructor
        // runs.
        Destroy();
        CreateEvent.Detach(this, &FieldBench::Built);
        CloseEvent.Detach(this, &FieldBench::Closed);
    }
    bool Run(WForm* owner = nullptr) { return RunTemplate(owner, Template()); }

    // Fills a bitmap with one colour, given as alpha, red, green and blue from the top byte down;
    // the 0xFF20C040 used in Built is an opaque green.
    static WBitmap Picture(int width, int height, std::uint32_t argb) {
        return WBitmap::FromPixels(
            width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), argb));
    }

  private:
    static WDialogTemplate Template() {
        WDialogTemplate t;
        t.style = kFieldStyle;
        t.x = 155;
        t.y = 98;
        t.cx = 256;
        t.cy = 214;
        t.pointSize = 8;
        WDialogItem picture;
        picture.id = 105;
        picture.controlClass = "Static";
        // Lacks the WS_VISIBLE bit 0x10000000 that the label's 0x5000010C has, which is why the
        // picture starts hidden.
        picture.style = 0x40000103;
        picture.cx = 48;
        picture.cy = 40;
        WDialogItem label;
        label.id = 107;
        label.controlClass = "Static";
        label.text = "0 Punkte";
        label.style = 0x5000010C;
        label.x = 180;
        label.y = 35;
        label.cx = 49;
        label.cy = 15;
        t.items = {picture, label};
        return t;
    }
    bool Built(WObject*, WEventData*) {
        SetBackColor(7);
        figure.Bind(this, 105);
        score.Bind(this, 107);
        score.SetForeColor(3);
        score.SetAutoSize(true);
        score.SetTop(1);
        figure.SetAutoSize(true);
        figure.SetBitmap(Picture(119, 140, 0xFF20C040));
        SetStackingOrder({&figure, &score});
        return false;
    }
    bool Closed(WObject*, WEventData*) {
        EndDialog(0);
        return true;
    }
};
