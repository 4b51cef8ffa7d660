#pragma once

#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/View.h"

#include <memory>
#include <vector>

namespace platform {

class ImageView;

// A PDF document's pages one under the other, each as wide as the view (a page taller than
// kMaximumPageHeight is shown scaled down to that height, centred), with a gap between them. Only
// pages within a screen's height of what shows are drawn into their pictures; pages farther off
// let theirs go, so memory stays bounded whatever the page count.
class PDFPagesView : public View {
public:
    static constexpr double kPageGap = 12;
    static constexpr double kPageScale = 2;
    static constexpr double kMaximumPageHeight = PDFDocument::kMaximumPixelSide / kPageScale;

    explicit PDFPagesView(std::shared_ptr<PDFDocument> document);

    const std::shared_ptr<PDFDocument>& document() const { return document_; }
    const std::vector<std::shared_ptr<ImageView>>& pageViews() const { return pageViews_; }
    // The height of every page and gap at this width.
    double heightForWidth(double width) const;
    // Draws the pages near what shows of the view and lets the far ones go; the web view calls it
    // as its page scrolls.
    void updateDrawnPages();

    void layoutSubviews() override;
    std::string describe() const override;

private:
    // Where a page lies in a view this wide, from the top of its page.
    Rect pageRect(size_t index, double width) const;
    // What of this view its clipping superviews show, in its own coordinates.
    Rect shownRect() const;

    std::shared_ptr<PDFDocument> document_;
    std::vector<Size> pageSizes_;
    std::vector<std::shared_ptr<ImageView>> pageViews_;
    std::vector<double> drawnWidths_;
};

} // namespace platform
