#pragma once

#include "w/media/WBitmap.h"

// Steps 1 and 2 of putting a picture resource into a picture box: the RCDATA resource of
// that name (any case) from the program's module, decoded as JPEG. False, with the bitmap
// left empty, when there is no such resource or it does not decode; the program goes on
// with an empty picture either way.
bool LoadPictureResource(const char* name, WBitmap& bitmap);
