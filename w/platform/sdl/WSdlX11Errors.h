#pragma once

// On X11, keeps SDL 2.26's stale wake-up from ending the program: it can send its
// wake-up message to a window that has been destroyed, and Xlib's own error handler
// exits with 1 on the BadWindow that follows, typically when SDL closes its connections
// at the end. Every other X error still goes to the handler that was there before.
// Harmless on other drivers: only Xlib calls it.
void WSdlTolerateStaleWakeups();

// On X11, a lost connection to the display (the X server ended): every form's
// EndSessionEvent runs, so that what closing would save is saved, and the program ends
// with 0, instead of Xlib's exit with 1. For the display of `window`, if it is on X11.
struct SDL_Window;
void WSdlEndOnLostDisplay(SDL_Window* window);
