#include "w/media/WJpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// Nothing this large is a picture of ours; a damaged header must not make us allocate it.
constexpr long long kMaxPixels = 1LL << 24;

// libjpeg reports errors by calling error_exit, which must not return: we jump back to
// the call that started the decoding. Warnings (damaged data that libjpeg would paper
// over) count as errors too, so that a broken picture stays empty instead of half grey.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0)
        ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

class Decompressor {
  public:
    Decompressor() {
        cinfo_.err = jpeg_std_error(&error_.base);
        error_.base.error_exit = ErrorExit;
        error_.base.emit_message = EmitMessage;
        error_.base.output_message = OutputMessage;
        jpeg_create_decompress(&cinfo_);
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& Info() { return cinfo_; }
    std::jmp_buf& Jump() { return error_.jump; }

  private:
    jpeg_decompress_struct cinfo_{};
    ErrorManager error_{};
};

void ReadHeader(jpeg_decompress_struct& cinfo, const WBuffer& buffer, WJpegInfo& info) {
    jpeg_mem_src(&cinfo, buffer.GetData(), static_cast<unsigned long>(buffer.GetSize()));
    jpeg_read_header(&cinfo, TRUE);
    info.width = static_cast<int>(cinfo.image_width);
    info.height = static_cast<int>(cinfo.image_height);
    info.components = cinfo.num_components;
    info.progressive = cinfo.progressive_mode != 0;
}

// On a little-endian machine libjpeg-turbo writes B, G, R, A bytes straight into our
// 0xAARRGGBB words; elsewhere the rows come as RGB and are packed here.
void ReadPixels(jpeg_decompress_struct& cinfo, std::vector<std::uint32_t>& pixels) {
    constexpr bool kDirect = std::endian::native == std::endian::little;
    cinfo.out_color_space = kDirect ? JCS_EXT_BGRA : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const JDIMENSION width = cinfo.output_width;
    pixels.resize(static_cast<std::size_t>(width) * cinfo.output_height);
    JSAMPARRAY rgb = kDirect ? nullptr
                             : (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                          JPOOL_IMAGE, width * 3, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint32_t* out =
            pixels.data() + static_cast<std::size_t>(cinfo.output_scanline) * width;
        if (kDirect) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(out);
            jpeg_read_scanlines(&cinfo, &row, 1);
            continue;
        }
        jpeg_read_scanlines(&cinfo, rgb, 1);
        for (JDIMENSION x = 0; x < width; ++x) {
            const JSAMPLE* p = rgb[0] + x * 3;
            out[x] = 0xFF000000u | static_cast<std::uint32_t>(p[0]) << 16 |
                     static_cast<std::uint32_t>(p[1]) << 8 | p[2];
        }
    }
    jpeg_finish_decompress(&cinfo);
}

// Only the decompressor's own state and the caller's objects are touched after setjmp,
// and nothing with a destructor lives in this frame: an error jumps back into it.
bool Run(Decompressor& decompressor, const WBuffer& buffer, WJpegInfo& info,
         std::vector<std::uint32_t>* pixels) {
    if (buffer.IsEmpty())
        return false;
    if (setjmp(decompressor.Jump()) != 0)
        return false;
    ReadHeader(decompressor.Info(), buffer, info);
    if (static_cast<long long>(info.width) * info.height > kMaxPixels)
        return false;
    if (pixels != nullptr)
        ReadPixels(decompressor.Info(), *pixels);
    return true;
}

}  // namespace

bool WJpeg::ReadInfo(const WBuffer& buffer, WJpegInfo& info) {
    Decompressor decompressor;
    WJpegInfo read;
    if (!Run(decompressor, buffer, read, nullptr))
        return false;
    info = read;
    return true;
}

bool WJpeg::Decode(const WBuffer& buffer, WBitmap& bitmap) {
    bitmap = WBitmap();
    std::vector<std::uint32_t> pixels;
    WJpegInfo info;
    {
        Decompressor decompressor;
        if (!Run(decompressor, buffer, info, &pixels))
            return false;
    }
    bitmap = WBitmap::FromPixels(info.width, info.height, std::move(pixels));
    return !bitmap.IsEmpty();
}
