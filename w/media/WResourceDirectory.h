#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "w/media/WResourceType.h"

// One resource of a module: its type, its number or its name, and its bytes. A named
// resource has number 0; names are stored upper-cased, as Win32 stores them.
struct WResourceEntry {
    WResourceType type;
    int number;
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// The resources of a module. The resource compiler writes them as constant data, so a
// directory is only a view of entries that live as long as the program.
class WResourceDirectory {
  public:
    constexpr WResourceDirectory() = default;
    constexpr explicit WResourceDirectory(std::span<const WResourceEntry> entries)
        : entries_(entries) {}

    constexpr std::span<const WResourceEntry> Entries() const { return entries_; }

    // The entry of that type and name ("#101" names number 101), or null. Names and
    // named types match without regard to case.
    const WResourceEntry* Find(const WResourceType& type, std::string_view name) const;
    const WResourceEntry* Find(const WResourceType& type, int number) const;

  private:
    std::span<const WResourceEntry> entries_;
};
