#pragma once

#include <string>

class PulseServer;

// The CPU the sound costs over a whole 30-second game, each part played in a process of its
// own (this program started again), so that each has the sound driver it is given and its
// usage is its own: the game with its player, and bare SDL playing the game's sounds at
// the same times, each on the PulseAudio server and on SDL's dummy driver. What a part costs
// on the server over what it costs on the dummy driver is what the sound costs it; the
// rest (drawing, timers, the player) is the same on both drivers. Bare SDL is played twice
// on the server, so that the yardstick is measured against itself too. `rounds` of all
// parts in turns; the medians count.
void SoundCost(PulseServer& server, const std::string& self, int rounds);

// In the started process: "game" or "bare", with the file of the game's sounds (the game
// writes it, bare SDL reads it) and, for bare SDL, the seconds the game took. Reports on
// file descriptor 3. Returns the exit code.
int SoundCostPart(const std::string& what, const std::string& soundsFile, double seconds);
