#include "Platform/UI/PDFPagesView.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/PDFDocument.h"

namespace platform {

PDFPagesView::PDFPagesView(std::shared_ptr<PDFDocument> document) : document_(std::move(document)) {
    for (size_t index = 0; index < document_->pageCount(); ++index) {
        auto page = std::make_shared<ImageView>();
        page->setBackgroundColor(Color::whiteColor());
        page->layer()->setBorderWidth(0.5);
        page->layer()->setBorderColor(Color::fromWhite(0.75));
        addSubview(page);
        pageViews_.push_back(page);
    }
}

double PDFPagesView::heightForWidth(double width) const {
    double height = 0;
    for (size_t index = 0; index < pageViews_.size(); ++index) {
        const Size page = document_->pageSize(index);
        if (index > 0) height += kPageGap;
        if (page.width > 0) height += width * page.height / page.width;
    }
    return height;
}

void PDFPagesView::layoutSubviews() {
    View::layoutSubviews();
    const double width = bounds().width();
    const bool redraw = width != drawnWidth_;
    drawnWidth_ = width;
    double top = 0;
    for (size_t index = 0; index < pageViews_.size(); ++index) {
        const Size page = document_->pageSize(index);
        const double height = page.width > 0 ? width * page.height / page.width : 0;
        pageViews_[index]->setFrame({0, top, width, height});
        if (redraw) pageViews_[index]->setImage(document_->imageOfPage(index, width, kPageScale));
        top += height + kPageGap;
    }
}

std::string PDFPagesView::describe() const {
    return View::describe() + " pages=" + std::to_string(pageViews_.size());
}

} // namespace platform
