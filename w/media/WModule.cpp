/*
 * Wraps the program's resource directory in one shared module and turns lookups in it into byte
 * spans, with an empty span in place of a null entry.
 */
#include "w/media/WModule.h"

// Replaced by the definition that the resource compiler writes for the program.
__attribute__((weak)) WResourceDirectory WProgramResources() {
    return WResourceDirectory();
}

const WModule& WModule::Program() {
    // Built on the first call; the language guarantees a single initialisation even with several
    // threads.
    static const WModule program(WProgramResources());
    return program;
}

std::span<const std::uint8_t> WModule::Find(const WResourceType& type,
                                            std::string_view name) const {
    const WResourceEntry* entry = directory_.Find(type, name);
    return entry ? entry->bytes : std::span<const std::uint8_t>();
}

std::span<const std::uint8_t> WModule::Find(const WResourceType& type, int number) const {
    const WResourceEntry* entry = directory_.Find(type, number);
    return entry ? entry->bytes : std::span<const std::uint8_t>();
}
