#pragma once

#include <cstdint>
#include <string>

// Keys the program and the controls react to. Letters and digits use their upper-case
// ASCII codes; everything else lies above 0x100.
enum class WKey : std::uint32_t {
    None = 0,
    Tab = 0x100,
    Enter,
    Escape,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F4,
    Insert,
    Other,
};

constexpr WKey WLetterKey(char upper) {
    return static_cast<WKey>(static_cast<unsigned char>(upper));
}

enum WModifier : unsigned { WModShift = 1, WModCtrl = 2, WModAlt = 4 };

enum class WMouseButton { None, Left, Right, Middle };

enum class WInputKind {
    MouseMove,
    ButtonDown,
    ButtonUp,
    KeyDown,
    KeyUp,
    Text,       // typed text, UTF-8, as the platform delivers it
    CloseBox,   // the desktop asks the window to close
    Exposed,    // the platform lost the window's pixels
    Activated,  // the desktop gave the window the keyboard
};

// One piece of input for one top-level window; positions are client pixels.
struct WInput {
    WInputKind kind = WInputKind::MouseMove;
    int x = 0;
    int y = 0;
    WMouseButton button = WMouseButton::None;
    WKey key = WKey::None;
    unsigned modifiers = 0;
    std::string text;
};
