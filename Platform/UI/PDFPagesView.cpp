/*
 * Stacks one picture view per page and holds pictures only for the pages near the visible part.
 * The constructor reads each page's size once, so heights and frames need no further call to the
 * document. Layout places the frames and then decides which pages to draw; scrolling repeats only
 * that decision. The vectors of sizes, views and drawn widths share one index, the page's.
 */
#include "Platform/UI/PDFPagesView.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/PDFDocument.h"

#include <algorithm>

namespace platform {

PDFPagesView::PDFPagesView(std::shared_ptr<PDFDocument> document) : document_(std::move(document)) {
    const size_t count = document_->pageCount();
    for (size_t index = 0; index < count; ++index) {
        pageSizes_.push_back(document_->pageSize(index));
        auto page = std::make_shared<ImageView>();
        page->setBackgroundColor(Color::whiteColor());
        page->layer()->setBorderWidth(0.5);
        page->layer()->setBorderColor(Color::fromWhite(0.75));
        addSubview(page);
        pageViews_.push_back(page);
    }
    // -1 means that the page holds no picture.
    drawnWidths_.assign(count, -1);
}

Rect PDFPagesView::pageRect(size_t index, double width) const {
    const Size page = pageSizes_[index];
    // Written as a negation so that a NaN side is caught too; such a page has no height but keeps
    // its gap.
    if (!(page.width > 0 && page.height > 0)) return {0, 0, width, 0};
    const double height = width * page.height / page.width;
    if (height <= kMaximumPageHeight) return {0, 0, width, height};
    // Both sides shrink by one ratio: at width 1000 a 100 by 400 page would be 4000 high, so it
    // becomes 512 by 2048, placed 244 from the left.
    const double narrowed = width * kMaximumPageHeight / height;
    return {(width - narrowed) / 2, 0, narrowed, kMaximumPageHeight};
}

double PDFPagesView::heightForWidth(double width) const {
    double height = 0;
    for (size_t index = 0; index < pageSizes_.size(); ++index) {
        if (index > 0) height += kPageGap;
        height += pageRect(index, width).height();
    }
    return height;
}

void PDFPagesView::layoutSubviews() {
    View::layoutSubviews();
    const double width = bounds().width();
    double top = 0;
    for (size_t index = 0; index < pageViews_.size(); ++index) {
        Rect frame = pageRect(index, width);
        frame.origin.y = top;
        pageViews_[index]->setFrame(frame);
        top += frame.height() + kPageGap;
    }
    updateDrawnPages();
}

Rect PDFPagesView::shownRect() const {
    Rect shown = bounds();
    for (auto view = superview(); view && !shown.isNull(); view = view->superview())
        if (view->clipsToBounds())
            shown = shown.intersection(convertRectFromView(view->bounds(), view));
    return shown;
}

void PDFPagesView::updateDrawnPages() {
    const Rect shown = shownRect();
    const bool showing = !shown.isNull();
    const double reach = showing ? shown.height() : 0;
    for (size_t index = 0; index < pageViews_.size(); ++index) {
        const auto& page = pageViews_[index];
        const Rect frame = page->frame();
        // Distance is counted in shown heights: with 1000 to 1800 showing, within(1) takes pages
        // that touch 200 to 2600.
        const auto within = [&](double screens) {
            return showing && frame.maxY() >= shown.minY() - screens * reach &&
                   frame.minY() <= shown.maxY() + screens * reach;
        };
        // Drawing within one height but letting go only beyond three keeps small scrolls from
        // redrawing a page. The width is noted even if drawing fails, so a failed page is not
        // tried again on each scroll.
        if (within(1) && drawnWidths_[index] != frame.width()) {
            drawnWidths_[index] = frame.width();
            page->setImage(document_->imageOfPage(index, frame.width(), kPageScale));
        } else if (!within(3) && drawnWidths_[index] >= 0) {
            drawnWidths_[index] = -1;
            page->setImage(std::nullopt);
        }
    }
}

std::string PDFPagesView::describe() const {
    return View::describe() + " pages=" + std::to_string(pageViews_.size());
}

} // namespace platform
