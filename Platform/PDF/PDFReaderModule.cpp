// The PDF reader's module: Debian's poppler-glib draws pages onto Cairo. It is a library of its
// own, opened when the first document arrives, so that poppler, GLib and the shared Cairo they
// use stay apart from the program's own Cairo.
#include <cairo.h>
#include <poppler.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMaximumPages = 500;
constexpr int kMaximumSide = 4096;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void* quovanaPDFOpen(const char* data, size_t size) {
    GBytes* bytes = g_bytes_new(data, size);
    GError* error = nullptr;
    PopplerDocument* document = poppler_document_new_from_bytes(bytes, nullptr, &error);
    g_bytes_unref(bytes);
    if (error) g_error_free(error);
    if (document && poppler_document_get_n_pages(document) > kMaximumPages) {
        g_object_unref(document);
        return nullptr;
    }
    return document;
}

__attribute__((visibility("default"))) int quovanaPDFPageCount(void* document) {
    return poppler_document_get_n_pages(static_cast<PopplerDocument*>(document));
}

__attribute__((visibility("default"))) int quovanaPDFPageSize(void* document, int index,
                                                              double* width, double* height) {
    PopplerPage* page = poppler_document_get_page(static_cast<PopplerDocument*>(document), index);
    if (!page) return 0;
    poppler_page_get_size(page, width, height);
    g_object_unref(page);
    return 1;
}

// The document's title, cut to `capacity` bytes; its length, 0 when it has none.
__attribute__((visibility("default"))) size_t quovanaPDFTitle(void* document, char* title,
                                                              size_t capacity) {
    gchar* text = poppler_document_get_title(static_cast<PopplerDocument*>(document));
    if (!text) return 0;
    size_t length = 0;
    while (text[length] && length < capacity) {
        title[length] = text[length];
        ++length;
    }
    g_free(text);
    return length;
}

// Straight RGBA, `width` x `height` pixels, the page scaled to fill them over white.
__attribute__((visibility("default"))) int
quovanaPDFRenderPage(void* document, int index, int width, int height, unsigned char* rgba) {
    if (width <= 0 || height <= 0 || width > kMaximumSide || height > kMaximumSide) return 0;
    PopplerPage* page = poppler_document_get_page(static_cast<PopplerDocument*>(document), index);
    if (!page) return 0;
    double pageWidth = 0;
    double pageHeight = 0;
    poppler_page_get_size(page, &pageWidth, &pageHeight);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    if (pageWidth > 0 && pageHeight > 0)
        cairo_scale(context, width / pageWidth, height / pageHeight);
    poppler_page_render(page, context);
    cairo_destroy(context);
    g_object_unref(page);
    cairo_surface_flush(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (drawn) {
        const unsigned char* pixels = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * stride);
            unsigned char* out = rgba + size_t(y) * width * 4;
            for (int x = 0; x < width; ++x) {
                // Opaque over the white ground, so premultiplied and straight agree.
                out[4 * x] = (row[x] >> 16) & 0xff;
                out[4 * x + 1] = (row[x] >> 8) & 0xff;
                out[4 * x + 2] = row[x] & 0xff;
                out[4 * x + 3] = 0xff;
            }
        }
    }
    cairo_surface_destroy(surface);
    return drawn ? 1 : 0;
}

__attribute__((visibility("default"))) void quovanaPDFClose(void* document) {
    g_object_unref(static_cast<PopplerDocument*>(document));
}
}
