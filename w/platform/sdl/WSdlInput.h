#pragma once

#include <optional>

#include <SDL.h>

#include "w/app/WMessage.h"

class WSdlDisplay;

// One SDL event as a message of the layer; none for events the layer does not use. The
// desktop's quit request needs no display; input for a window does.
std::optional<WMessage> WTranslateSdlEvent(const SDL_Event& event, const WSdlDisplay* display);
