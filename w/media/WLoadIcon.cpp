/*
 * Picks a group icon from the program's module, by number or as the first in directory order, and
 * leaves choosing and decoding the image to ParseIconImage.
 */
#include "w/media/WLoadIcon.h"

#include "w/media/WIconImage.h"
#include "w/media/WModule.h"
#include "w/media/WResourceType.h"

bool WLoadIcon(int number, int size, WBitmap& bitmap) {
    WIconImage icon;
    if (!ParseIconImage(WModule::Program().Find(WResourceType::GroupIcon, number), size, icon))
        return false;
    bitmap = icon.bitmap;
    return !bitmap.IsEmpty();
}

bool WLoadProgramIcon(int size, WBitmap& bitmap) {
    for (const WResourceEntry& entry : WModule::Program().GetDirectory().Entries()) {
        if (!(entry.type == WResourceType::GroupIcon))
            continue;
        WIconImage icon;
        // The first group icon decides: if it does not decode, later ones are not tried.
        if (!ParseIconImage(entry.bytes, size, icon))
            return false;
        bitmap = icon.bitmap;
        return !bitmap.IsEmpty();
    }
    return false;
}
