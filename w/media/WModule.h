#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "w/media/WResourceDirectory.h"
#include "w/media/WResourceType.h"

// The resources of the running program, as the resource compiler writes them from
// assets/kobalwig.rc. The layer carries a weak definition that returns an empty
// directory, so that executables without resources still link.
WResourceDirectory WProgramResources();

// A module with resources; on Win32 an executable or a DLL. The program has one, its own,
// which is what a null module handle stands for.
class WModule {
  public:
    explicit WModule(WResourceDirectory directory) : directory_(directory) {}

    static const WModule& Program();

    // The resource's bytes, empty when there is none of that type and name. Names match
    // without regard to case ("Hilfe1" finds HILFE1); "#101" asks for number 101.
    std::span<const std::uint8_t> Find(const WResourceType& type, std::string_view name) const;
    std::span<const std::uint8_t> Find(const WResourceType& type, int number) const;

    const WResourceDirectory& GetDirectory() const { return directory_; }

  private:
    WResourceDirectory directory_;
};
