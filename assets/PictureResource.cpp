#include "assets/PictureResource.h"

#include "w/core/WBuffer.h"
#include "w/media/WJpeg.h"
#include "w/media/WModule.h"

bool LoadPictureResource(const char* name, WBitmap& bitmap) {
    const auto bytes = WModule::Program().Find(WResourceType::RCData, name);
    WBuffer buffer;
    buffer.SetData(bytes.data(), bytes.size());
    WJpeg jpeg;
    return jpeg.Decode(buffer, bitmap);
}
