/*
 * Records a game as timestamped lines of text. Each overridden handler runs the one in Spiel
 * first, then reads the labels, picture box or weapon it left and passes a line to Note. The base
 * result is returned unchanged, so tracing does not alter how the event is handled.
 */
#include "tests/integration/TracingSpiel.h"

#include <cstdio>

#include "w/app/WMachine.h"
#include "w/window/WLabel.h"
#include "w/window/WPictureBox.h"

void TracingSpiel::Note(const std::string& what) {
    char at[32];
    // The time is the machine clock's milliseconds, padded to six columns: 1500 gives two spaces,
    // 1500 and a space. Even a 20-digit value fits in the 32 bytes.
    std::snprintf(at, sizeof at, "%6llu ",
                  static_cast<unsigned long long>(WMachine::Current()->Clock().NowMs()));
    trace.push_back(at + what);
}

std::string TracingSpiel::FigureName() const {
    // Compares pixel addresses, not image contents, so a name is found only while the picture box
    // shares its buffer with one of the six bitmaps.
    const std::uint32_t* shown = pictb_1->GetBitmap().GetPixels();
    const std::pair<const WBitmap*, const char*> figures[] = {{&bmpH1, "H1"}, {&bmpH2, "H2"},
                                                              {&bmpH3, "H3"}, {&bmpS1, "S1"},
                                                              {&bmpS2, "S2"}, {&bmpS3, "S3"}};
    for (const auto& [bitmap, name] : figures) {
        if (bitmap->GetPixels() == shown)
            return name;
    }
    return "?";
}

namespace {
std::string Text(const WLabel* label) {
    return std::string(label->GetText().View());
}
}  // namespace

bool TracingSpiel::timer_appear_Timer(WObject* source, WEventData* data) {
    const bool result = Spiel::timer_appear_Timer(source, data);
    // Read after the base handler, so the line gives the position it left.
    const WRect r = pictb_1->GetRectangle();
    Note("figure " + FigureName() + " at " + std::to_string(r.x) + "," + std::to_string(r.y));
    return result;
}

bool TracingSpiel::timer_stay_Timer(WObject* source, WEventData* data) {
    const bool result = Spiel::timer_stay_Timer(source, data);
    Note("figure gone");
    return result;
}

bool TracingSpiel::timer_countdown_Timer(WObject* source, WEventData* data) {
    const bool result = Spiel::timer_countdown_Timer(source, data);
    Note("time \"" + Text(label_zeit) + "\", score \"" + Text(label_score) + "\"");
    return result;
}

bool TracingSpiel::timer_bonus_Timer(WObject* source, WEventData* data) {
    const bool result = Spiel::timer_bonus_Timer(source, data);
    Note(std::string("bonus ") + (label_plusSek->GetVisible() ? "shown" : "hidden"));
    return result;
}

bool TracingSpiel::pictb_1_LeftButtonDown(WObject* source, WMouseEventData* data) {
    const bool result = Spiel::pictb_1_LeftButtonDown(source, data);
    std::string line = "shot, score \"" + Text(label_score) + "\"";
    // The bonus text is added only while its label is visible, so a leftover text is not reported.
    if (label_plusSek->GetVisible())
        line += ", bonus \"" + Text(label_plusSek) + "\" shown";
    Note(line);
    return result;
}

bool TracingSpiel::Spiel_RightButtonUp(WObject* source, WMouseEventData* data) {
    const bool result = Spiel::Spiel_RightButtonUp(source, data);
    Note("weapon " + std::to_string(weapon));
    return result;
}
