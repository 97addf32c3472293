/*
 * A named type and a numbered one are unequal before any value is compared.
 */
#include "w/media/WResourceType.h"

#include "w/media/WResourceName.h"

bool WResourceType::operator==(const WResourceType& other) const {
    if (IsNamed() != other.IsNamed())
        return false;
    return IsNamed() ? ResourceNamesEqual(name_, other.name_) : number_ == other.number_;
}
