/*
 * Draws a titled, numbered text page per entry with Cairo and collects the PDF in a string. Cairo
 * hands its output to a callback that appends to that string, so the string has to outlive the
 * surface. The paragraph helper uses whatever font is set on the context, because it measures
 * words with it; the caller therefore selects the body font first.
 */
#include "Server/Media/SampleDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <sstream>

namespace server {

namespace {

// A4 in points.
constexpr double kDocumentPageWidth = 595;
constexpr double kDocumentPageHeight = 842;
constexpr double kDocumentMargin = 56;
constexpr double kDocumentBodySize = 12;
constexpr double kDocumentLineHeight = 18;

cairo_status_t appendDocumentBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Words wrapped to the text's width, a line at a time from `top`.
void drawDocumentParagraph(cairo_t* context, const std::string& text, double top) {
    std::istringstream words(text);
    std::string word;
    std::string line;
    double y = top;
    // Draws the gathered line with its baseline at y, then moves down one line height and starts
    // afresh.
    auto flush = [&] {
        cairo_move_to(context, kDocumentMargin, y);
        cairo_show_text(context, line.c_str());
        y += kDocumentLineHeight;
        line.clear();
    };
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        cairo_text_extents_t extents;
        cairo_text_extents(context, longer.c_str(), &extents);
        // The text is 595 - 2 * 56 = 483 points wide. A word wider than that on its own still gets
        // a line: the check for an empty line avoids flushing a blank one before it.
        if (!line.empty() && extents.x_advance > kDocumentPageWidth - 2 * kDocumentMargin) {
            flush();
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop flushes only when a further word does not fit, so the last line is still pending
    // here. Text without words draws nothing.
    if (!line.empty()) flush();
}

} // namespace

std::string SampleDocument::pdf(const std::string& title, const std::vector<std::string>& pages) {
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        appendDocumentBytes, &bytes, kDocumentPageWidth, kDocumentPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_t* context = cairo_create(surface);
    for (size_t page = 0; page < pages.size(); ++page) {
        cairo_select_font_face(context, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(context, 20);
        cairo_set_source_rgb(context, 0.1, 0.2, 0.35);
        // Cairo places text by its baseline: the title sits at 76 points, the body starts at 116
        // and the page number at 842 - 28 = 814.
        cairo_move_to(context, kDocumentMargin, kDocumentMargin + 20);
        cairo_show_text(context, title.c_str());
        cairo_select_font_face(context, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, kDocumentBodySize);
        cairo_set_source_rgb(context, 0, 0, 0);
        drawDocumentParagraph(context, pages[page], kDocumentMargin + 60);
        const std::string number =
            "Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size());
        cairo_move_to(context, kDocumentMargin, kDocumentPageHeight - kDocumentMargin / 2);
        cairo_show_text(context, number.c_str());
        cairo_show_page(context);
    }
    // A Cairo context keeps its first error, so one look after the loop covers the drawing calls;
    // it must come before the context is destroyed.
    const bool drawn = cairo_status(context) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    // Finishing writes the rest of the PDF through the callback. Before it `bytes` is incomplete,
    // and a failure in that last part shows only in the surface's status afterwards.
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && finished ? bytes : std::string();
}

} // namespace server
