#include "assets/PlayResourceSound.h"

#include "w/app/WSystem.h"
#include "w/media/WAudio.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"

bool PlayResourceSound(const char* name, std::uint32_t flags, const WModule* module) {
    WSystem* system = WSystem::Current();
    if (!system || !system->Audio().HasOutputDevice() || !name)
        return false;
    const WModule& from = module ? *module : WModule::Program();
    WSoundMode mode = WSoundMode::Sync;
    if (flags & SND_ASYNC)
        mode = (flags & SND_NOSTOP) ? WSoundMode::AsyncNoStop : WSoundMode::Async;
    return system->Audio().PlayWave(from.Find(WResourceType::Wave, name), mode);
}
