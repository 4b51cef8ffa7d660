#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Size.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A PDF document a web view shows page by page. The application installs the reader that opens
// documents (Platform/PDF); without one, no document opens.
class PDFDocument {
public:
    using Opener = std::function<std::shared_ptr<PDFDocument>(std::string bytes)>;

    virtual ~PDFDocument() = default;

    // True for bytes that begin as a PDF file does.
    static bool looksLikePDF(const std::string& bytes);
    static void setOpener(Opener opener);
    // Empty when no reader is installed or the reader refuses the bytes.
    static std::shared_ptr<PDFDocument> documentWithData(std::string bytes);

    virtual size_t pageCount() const = 0;
    // In points.
    virtual Size pageSize(size_t index) const = 0;
    // The page on white, `width` points wide at `scale` pixels a point, but never more than
    // kMaximumPixelSide pixels a side: a larger page is drawn scaled down to fit, its size checked
    // before any pixel is taken. None when it cannot be drawn.
    virtual std::optional<Image> imageOfPage(size_t index, double width, double scale) const = 0;
    // The title the document gives itself; empty when it has none.
    virtual std::string title() const { return {}; }

    static constexpr int kMaximumPixelSide = 4096;
};

} // namespace platform
