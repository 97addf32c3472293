#pragma once

#include <optional>
#include <string_view>

class WBitmap;
class WCheckBox;
class WCommandButton;
class WFrame;
class WGroupBox;
class WLabel;
class WPictureBox;
class WSlider;
class WTextBox;
class WUpDown;

// The settings a generated base gives a control when its window is built. Each control
// class takes its own kind, so a setting the class has no operation for does not
// compile. Designated initializers follow the field order:
//   {.autoSize = true, .checked = true}   a WCheckBox
//   {.partner = 111, .range = WRange{30, 120}, .position = 90}   a WUpDown

enum class WButtonRole : unsigned char { None, Default, Cancel };

struct WRange {
    int low = 0;
    int high = 0;
};

// What the create handler applies, in this order, whatever the class. Only the typed
// settings below make it.
struct WPartSettings {
    std::string_view font = {};     // a font description; empty keeps the form's font
    int foreColor = 0;              // a library colour number; 0 keeps the default
    bool autoSize = false;          // sized to its content
    std::string_view toolTip = {};  // Windows-1252 bytes; empty: none
    bool checked = false;
    WButtonRole role = WButtonRole::None;  // the form's Enter or Escape
    bool released = false;                 // drawn not highlighted
    int limit = 0;                         // most characters; 0 no limit
    int partner = 0;                       // template item of the partner box
    std::optional<WRange> range = {};
    std::optional<int> position = {};
    std::optional<int> pageSize = {};
    std::optional<int> tickFrequency = {};
    bool (*picture)(WBitmap&) = nullptr;  // loads the picture; false leaves none
};

struct WLabelSettings {
    std::string_view font = {};
    int foreColor = 0;
    bool autoSize = false;
    std::string_view toolTip = {};
    constexpr WPartSettings Record() const {
        return {.font = font, .foreColor = foreColor, .autoSize = autoSize, .toolTip = toolTip};
    }
};

struct WCheckBoxSettings {
    std::string_view font = {};
    int foreColor = 0;
    bool autoSize = false;
    std::string_view toolTip = {};
    bool checked = false;
    constexpr WPartSettings Record() const {
        return {.font = font,
                .foreColor = foreColor,
                .autoSize = autoSize,
                .toolTip = toolTip,
                .checked = checked};
    }
};

struct WCommandButtonSettings {
    std::string_view font = {};
    std::string_view toolTip = {};
    WButtonRole role = WButtonRole::None;
    bool released = false;
    constexpr WPartSettings Record() const {
        return {.font = font, .toolTip = toolTip, .role = role, .released = released};
    }
};

struct WTextBoxSettings {
    std::string_view font = {};
    std::string_view toolTip = {};
    int limit = 0;
    constexpr WPartSettings Record() const {
        return {.font = font, .toolTip = toolTip, .limit = limit};
    }
};

struct WUpDownSettings {
    int partner = 0;  // the template item of the box it steps; it is set first
    std::optional<WRange> range = {};
    std::optional<int> position = {};
    constexpr WPartSettings Record() const {
        return {.partner = partner, .range = range, .position = position};
    }
};

struct WSliderSettings {
    std::optional<WRange> range = {};
    std::optional<int> position = {};
    std::optional<int> pageSize = {};
    std::optional<int> tickFrequency = {};
    constexpr WPartSettings Record() const {
        return {.range = range,
                .position = position,
                .pageSize = pageSize,
                .tickFrequency = tickFrequency};
    }
};

struct WPictureBoxSettings {
    std::string_view toolTip = {};
    bool (*picture)(WBitmap&) = nullptr;  // the picture it shows from the start
    constexpr WPartSettings Record() const { return {.toolTip = toolTip, .picture = picture}; }
};

struct WGroupBoxSettings {
    std::string_view font = {};
    int foreColor = 0;
    constexpr WPartSettings Record() const { return {.font = font, .foreColor = foreColor}; }
};

// An etched frame takes nothing.
struct WFrameSettings {
    constexpr WPartSettings Record() const { return {}; }
};

// The kind of settings of a class, found through its nearest control class.
WLabelSettings WSettingsFor(const WLabel*);
WCheckBoxSettings WSettingsFor(const WCheckBox*);
WCommandButtonSettings WSettingsFor(const WCommandButton*);
WTextBoxSettings WSettingsFor(const WTextBox*);
WUpDownSettings WSettingsFor(const WUpDown*);
WSliderSettings WSettingsFor(const WSlider*);
WPictureBoxSettings WSettingsFor(const WPictureBox*);
WGroupBoxSettings WSettingsFor(const WGroupBox*);
WFrameSettings WSettingsFor(const WFrame*);

template <class T>
using WSettingsOf = decltype(WSettingsFor(static_cast<const T*>(nullptr)));
