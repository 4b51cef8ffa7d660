#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <vector>

namespace platform {

class ImageView;
class PDFDocument;

// A PDF document's pages one under the other, each as wide as the view, with a gap between them;
// a page is drawn into its picture once for each width it is laid out at.
class PDFPagesView : public View {
public:
    static constexpr double kPageGap = 12;
    static constexpr double kPageScale = 2;

    explicit PDFPagesView(std::shared_ptr<PDFDocument> document);

    const std::shared_ptr<PDFDocument>& document() const { return document_; }
    const std::vector<std::shared_ptr<ImageView>>& pageViews() const { return pageViews_; }
    // The height of every page and gap at this width.
    double heightForWidth(double width) const;

    void layoutSubviews() override;
    std::string describe() const override;

private:
    std::shared_ptr<PDFDocument> document_;
    std::vector<std::shared_ptr<ImageView>> pageViews_;
    double drawnWidth_ = -1;
};

} // namespace platform
