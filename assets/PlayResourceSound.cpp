/*
 * Finds a WAVE resource and hands its bytes to the current desktop's audio, in a mode derived from
 * the flags.
 */
#include "assets/PlayResourceSound.h"

#include "w/media/WAudio.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"
#include "w/window/WDesktop.h"

bool PlayResourceSound(const char* name, std::uint32_t flags, const WModule* module) {
    WDesktop* desktop = WDesktop::Current();
    if (!desktop || !desktop->Audio().HasOutputDevice() || !name)
        return false;
    const WModule& from = module ? *module : WModule::Program();
    WSoundMode mode = WSoundMode::Sync;
    // SND_NOSTOP is looked at only beside SND_ASYNC: 0x0011 gives AsyncNoStop, 0x0001 gives Async.
    if (flags & SND_ASYNC)
        mode = (flags & SND_NOSTOP) ? WSoundMode::AsyncNoStop : WSoundMode::Async;
    return desktop->Audio().PlayWave(from.Find(WResourceType::Wave, name), mode);
}
