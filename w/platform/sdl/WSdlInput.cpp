/*
 * Turns one SDL event into at most one message for the program's queue. The event's type picks the
 * input kind and which fields are filled in, and the last step swaps SDL's window id for the
 * display's handle, dropping the input if there is none. Window events take a path of their own to
 * that same step, while the quit request skips it. Nothing is kept between calls.
 */
#include "w/platform/sdl/WSdlInput.h"

#include "w/platform/sdl/WSdlDisplay.h"

namespace {
WKey TranslateKey(SDL_Keycode code) {
    // SDL's codes for letters are their lowercase ASCII values, so a range check and an offset
    // will do: SDLK_c is 2 past SDLK_a and gives 'C'. Shift does not change the code; it shows in
    // the modifiers.
    if (code >= SDLK_a && code <= SDLK_z)
        return WLetterKey(static_cast<char>('A' + (code - SDLK_a)));
    if (code >= SDLK_0 && code <= SDLK_9)
        return WLetterKey(static_cast<char>('0' + (code - SDLK_0)));
    switch (code) {
        case SDLK_TAB:
            return WKey::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return WKey::Enter;
        case SDLK_ESCAPE:
            return WKey::Escape;
        case SDLK_SPACE:
            return WKey::Space;
        case SDLK_BACKSPACE:
            return WKey::Backspace;
        case SDLK_DELETE:
            return WKey::Delete;
        case SDLK_LEFT:
            return WKey::Left;
        case SDLK_RIGHT:
            return WKey::Right;
        case SDLK_UP:
            return WKey::Up;
        case SDLK_DOWN:
            return WKey::Down;
        case SDLK_HOME:
            return WKey::Home;
        case SDLK_END:
            return WKey::End;
        case SDLK_PAGEUP:
            return WKey::PageUp;
        case SDLK_PAGEDOWN:
            return WKey::PageDown;
        case SDLK_F4:
            return WKey::F4;
        case SDLK_INSERT:
            return WKey::Insert;
        default:
            // Still a key: the message goes out with this value rather than being dropped.
            return WKey::Other;
    }
}

unsigned TranslateModifiers(Uint16 mod) {
    unsigned out = 0;
    // SDL's mask holds the left and the right key's bits, so either one, or both, sets the single
    // flag.
    if (mod & KMOD_SHIFT)
        out |= WModShift;
    if (mod & KMOD_CTRL)
        out |= WModCtrl;
    if (mod & KMOD_ALT)
        out |= WModAlt;
    return out;
}

WMouseButton TranslateButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return WMouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return WMouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return WMouseButton::Middle;
        default:
            // Further buttons, such as the side ones, still send their press and release, with no
            // button named.
            return WMouseButton::None;
    }
}

// Without a display, or when the display has no handle for the id, the input has no target and is
// dropped.
std::optional<WMessage> ForWindow(Uint32 windowId, const WSdlDisplay* display, WInput input) {
    const WHandle handle = display ? display->HandleOf(windowId) : WHandle{};
    if (!handle)
        return std::nullopt;
    WMessage message;
    message.kind = WMessageKind::Input;
    message.target = handle;
    message.input = std::move(input);
    return message;
}

// The desktop reports its window coordinates; the program works in its own pixels.
void PlaceInput(WInput& input, int deviceX, int deviceY, const WSdlDisplay* display) {
    const WPoint at =
        display ? display->WindowUnits().ToLogical(deviceX, deviceY) : WPoint{deviceX, deviceY};
    input.x = at.x;
    input.y = at.y;
}

std::optional<WMessage> TranslateWindowEvent(const SDL_WindowEvent& e, const WSdlDisplay* display) {
    WInput input;
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            input.kind = WInputKind::CloseBox;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.kind = WInputKind::Activated;
            break;
        // SDL_WINDOWEVENT_RESIZED is left to the default: SDL sends SIZE_CHANGED ahead of it, so
        // handling both would expose the window twice for one resize.
        case SDL_WINDOWEVENT_EXPOSED:
        // A new size comes with a new framebuffer, which holds nothing yet.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            input.kind = WInputKind::Exposed;
            break;
        default:
            return std::nullopt;
    }
    return ForWindow(e.windowID, display, input);
}
}  // namespace

std::optional<WMessage> WTranslateSdlEvent(const SDL_Event& event, const WSdlDisplay* display) {
    WInput input;
    switch (event.type) {
        case SDL_QUIT: {
            WMessage message;
            message.kind = WMessageKind::QuitRequest;
            return message;
        }
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window, display);
        case SDL_MOUSEMOTION:
            input.kind = WInputKind::MouseMove;
            PlaceInput(input, event.motion.x, event.motion.y, display);
            // Mouse events carry no modifiers, so these are the ones SDL holds at translation; key
            // events below bring their own.
            input.modifiers = TranslateModifiers(static_cast<Uint16>(SDL_GetModState()));
            return ForWindow(event.motion.windowID, display, input);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.kind =
                event.type == SDL_MOUSEBUTTONDOWN ? WInputKind::ButtonDown : WInputKind::ButtonUp;
            PlaceInput(input, event.button.x, event.button.y, display);
            input.button = TranslateButton(event.button.button);
            input.modifiers = TranslateModifiers(static_cast<Uint16>(SDL_GetModState()));
            return ForWindow(event.button.windowID, display, input);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.kind = event.type == SDL_KEYDOWN ? WInputKind::KeyDown : WInputKind::KeyUp;
            // The keycode follows the keyboard layout, unlike the scancode. Repeats are not
            // filtered: a held key gives further KeyDown messages.
            input.key = TranslateKey(event.key.keysym.sym);
            input.modifiers = TranslateModifiers(event.key.keysym.mod);
            return ForWindow(event.key.windowID, display, input);
        case SDL_TEXTINPUT:
            input.kind = WInputKind::Text;
            // UTF-8 from SDL, after layout and input method. A typed letter can thus arrive twice,
            // as a key and as text.
            input.text = event.text.text;
            return ForWindow(event.text.windowID, display, input);
        default:
            return std::nullopt;
    }
}
