#pragma once

#include <cstdint>

class WModule;

// The flag values the program passes, as Win32's PlaySound takes them.
constexpr std::uint32_t SND_SYNC = 0x0000;
constexpr std::uint32_t SND_ASYNC = 0x0001;
constexpr std::uint32_t SND_NOSTOP = 0x0010;
constexpr std::uint32_t SND_RESOURCE = 0x00040004;

// Plays the WAVE resource `name` (without regard to case) of `module`, the program's own
// when null. Synchronous unless SND_ASYNC: returns once the sound has been heard.
// SND_NOSTOP: not played, false, while another sound plays. With no output device:
// false at once, nothing waits.
bool PlayResourceSound(const char* name, std::uint32_t flags, const WModule* module);
