/*
 * Fetches pictures from the resources of the program's module and puts them into bitmaps and
 * picture boxes. JPEG pictures go from resource bytes through WJpeg, either now or through a
 * PicturePrefetch begun earlier, and both ways end in the same step that fills the box. Bitmap
 * resources take a separate path through WDib.
 */
#include "assets/PictureResource.h"

#include "assets/PicturePrefetch.h"

#include "w/core/WBuffer.h"
#include "w/media/WDib.h"
#include "w/media/WJpeg.h"
#include "w/media/WModule.h"
#include "w/window/WPictureBox.h"

namespace {
// The picture's JPEG bytes: empty where the module has no such resource.
WBuffer PictureBytes(const char* name) {
    const auto bytes = WModule::Program().Find(WResourceType::RCData, name);
    WBuffer buffer;
    buffer.SetData(bytes.data(), bytes.size());
    return buffer;
}
}  // namespace

bool LoadPictureResource(const char* name, WBitmap& bitmap) {
    return WJpeg().Decode(PictureBytes(name), bitmap);
}

bool ReadPictureResourceSize(const char* name, int& width, int& height) {
    WJpegInfo info;
    if (!WJpeg().ReadInfo(PictureBytes(name), info) || info.width <= 0 || info.height <= 0)
        return false;
    width = info.width;
    height = info.height;
    return true;
}

namespace {
void Show(bool loaded, const WBitmap& bitmap, WPictureBox& box) {
    // A failed load keeps the box's present bitmap, yet auto-sizing is switched on either way.
    if (loaded)
        box.SetBitmap(bitmap);
    box.SetAutoSize(true);
}
}  // namespace

void ShowPictureResource(const char* name, WPictureBox* box) {
    if (!box)
        return;
    WBitmap bitmap;
    const bool loaded = LoadPictureResource(name, bitmap);
    Show(loaded, bitmap, *box);
}

void ShowPictureResource(PicturePrefetch& picture, WPictureBox* box) {
    // Tested before Take, so that a null box does not use up the prefetched picture.
    if (!box)
        return;
    WBitmap bitmap;
    const bool loaded = picture.Take(bitmap);
    Show(loaded, bitmap, *box);
}

bool LoadBitmapResource(int number, WBitmap& bitmap) {
    WDib dib;
    if (!dib.Parse(WModule::Program().Find(WResourceType::Bitmap, number)))
        return false;
    bitmap = dib.ToBitmap();
    return !bitmap.IsEmpty();
}
