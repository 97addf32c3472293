#pragma once

#include "w/media/WBitmap.h"

class PicturePrefetch;
class WPictureBox;

// The RCDATA resource of that name (any case) from the program's module, decoded as
// JPEG. False, with the bitmap left empty, when there is no such resource or it does not
// decode; the program goes on with an empty picture either way.
bool LoadPictureResource(const char* name, WBitmap& bitmap);
// Its size, from the picture's header alone; false, with both left as they are, as above.
bool ReadPictureResourceSize(const char* name, int& width, int& height);

// A picture resource into a picture box: decoded, given to the box, and the box sized to
// it with its top-left corner kept. A picture that cannot be had leaves the box's own.
void ShowPictureResource(const char* name, WPictureBox* box);
// The same with a picture decoded ahead.
void ShowPictureResource(PicturePrefetch& picture, WPictureBox* box);

// Bitmap resource `number` of the program's module (the title banner); false when there
// is none.
bool LoadBitmapResource(int number, WBitmap& bitmap);
