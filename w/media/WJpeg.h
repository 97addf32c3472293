#pragma once

#include "w/core/WBuffer.h"
#include "w/media/WBitmap.h"

// What a JPEG's header says of it.
struct WJpegInfo {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
};

// Decodes JPEG pictures, baseline and progressive. A buffer that is not a JPEG, or one
// that is damaged or cut short, gives false and an empty bitmap; nothing is printed.
class WJpeg {
  public:
    bool Decode(const WBuffer& buffer, WBitmap& bitmap);
    bool ReadInfo(const WBuffer& buffer, WJpegInfo& info);
};
