#include "Platform/UI/JPEGCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the call that started the work. The functions that set the jump point keep no local object
// with a destructor, so the jump leaves nothing half-destroyed.
// A picture that ends early decodes with grey in place of the rest: it counts as malformed.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated;
};

// A progressive picture is a handful of scans; thousands of repeated ones cost minutes of decoding
// and draw nothing more, so past this many the picture is refused.
constexpr int kMaximumScans = 100;

ErrorManager& errorManager(j_common_ptr info) {
    return *reinterpret_cast<ErrorManager*>(info->err);
}

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(errorManager(info).jump, 1);
}

void noteWarning(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errorManager(info).truncated = true;
}

void countScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaximumScans) jumpBack(info);
}

template <class Info> void useErrorManager(Info& info, ErrorManager& error) {
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.emit_message = noteWarning;
}

bool read(jpeg_decompress_struct& info, ErrorManager& error, std::string_view bytes,
          ImageCodec::Size size, ImageCodec::Bitmap& bitmap) {
    if (setjmp(error.jump)) return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (info.image_width != size.width || info.image_height != size.height) return false;
    info.out_color_space = JCS_EXT_RGBA;
    // The largest scale, in eighths, whose picture fits the decoded bounds.
    info.scale_denom = 8;
    for (info.scale_num = 8; info.scale_num > 1; --info.scale_num) {
        jpeg_calc_output_dimensions(&info);
        if (ImageCodec::fitsDecodedBounds(info.output_width, info.output_height)) break;
    }
    jpeg_start_decompress(&info);
    bitmap.width = static_cast<int>(info.output_width);
    bitmap.height = static_cast<int>(info.output_height);
    bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            bitmap.rgba.data() + static_cast<size_t>(info.output_scanline) * bitmap.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return !error.truncated;
}

bool write(jpeg_compress_struct& info, ErrorManager& error, const ImageCodec::Bitmap& bitmap,
           int quality, unsigned char*& buffer, unsigned long& size) {
    if (setjmp(error.jump)) return false;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.width);
    info.image_height = static_cast<JDIMENSION>(bitmap.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(bitmap.rgba.data() +
                                        static_cast<size_t>(info.next_scanline) * bitmap.width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

std::optional<ImageCodec::Size> JPEGCodec::dimensions(std::string_view bytes) {
    const auto byte = [&bytes](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto twoBytes = [&byte](size_t at) { return size_t(byte(at)) << 8 | byte(at + 1); };
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byte(at) != 0xFF) return std::nullopt;
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF) {
            // Fill before a marker.
            ++at;
            continue;
        }
        // Markers without a segment.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        // The end, or a scan, before any frame.
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        const size_t length = twoBytes(at + 2);
        if (length < 2) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Length, precision, then the height and the width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return ImageCodec::Size{int64_t(twoBytes(at + 7)), int64_t(twoBytes(at + 5))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageCodec::Bitmap> JPEGCodec::decode(std::string_view bytes, ImageCodec::Size size) {
    jpeg_decompress_struct info{};
    ErrorManager error{};
    useErrorManager(info, error);
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = countScans;
    info.progress = &progress;
    ImageCodec::Bitmap bitmap;
    const bool complete = read(info, error, bytes, size, bitmap);
    jpeg_destroy_decompress(&info);
    if (!complete) return std::nullopt;
    return bitmap;
}

std::optional<std::string> JPEGCodec::encode(const ImageCodec::Bitmap& bitmap, int quality) {
    jpeg_compress_struct info{};
    ErrorManager error{};
    useErrorManager(info, error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool complete = write(info, error, bitmap, quality, buffer, size);
    jpeg_destroy_compress(&info);
    std::optional<std::string> out;
    if (complete) out.emplace(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

} // namespace platform
