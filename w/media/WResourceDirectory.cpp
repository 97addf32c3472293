/*
 * Looks resources up by a linear scan in which the first match wins; names of the "#101" form are
 * passed on to the search by number.
 */
#include "w/media/WResourceDirectory.h"

#include "w/media/WResourceName.h"

const WResourceEntry* WResourceDirectory::Find(const WResourceType& type,
                                               std::string_view name) const {
    if (int number = 0; ParseResourceNumber(name, number))
        return Find(type, number);
    if (name.empty())
        return nullptr;
    for (const auto& entry : entries_) {
        // Number 0 marks a named entry, so numbered ones are skipped here, and the other overload
        // refuses 0.
        if (entry.number == 0 && entry.type == type && ResourceNamesEqual(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

const WResourceEntry* WResourceDirectory::Find(const WResourceType& type, int number) const {
    if (number <= 0)
        return nullptr;
    for (const auto& entry : entries_) {
        if (entry.number == number && entry.type == type)
            return &entry;
    }
    return nullptr;
}
