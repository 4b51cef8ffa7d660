/*
 * Stacks the pattern image, the title and the loader from top to bottom. The image has a fixed
 * height, the title takes what its text needs, and the loader gets the rest, so a change of title
 * moves the loader too. The title and image are kept in the subviews themselves, with no second
 * copy here.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentPlaceholderView.h"

#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVJobContentPlaceholderView::QVJobContentPlaceholderView()
    : patternImageView_(std::make_shared<platform::ImageView>()),
      titleLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    patternImageView_->setContentMode(platform::ContentMode::ScaleToFill);
    patternImageView_->setClipsToBounds(true);
    // Zero lines means no limit, so a long title wraps instead of being cut.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    addSubview(patternImageView_);
    addSubview(titleLabel_);
}

std::optional<platform::Image> QVJobContentPlaceholderView::patternImage() const {
    return patternImageView_->image();
}

void QVJobContentPlaceholderView::setPatternImage(std::optional<platform::Image> image) {
    // Needs no new layout, as the image's frame doesn't depend on its content.
    patternImageView_->setImage(std::move(image));
}

std::string QVJobContentPlaceholderView::title() const {
    return titleLabel_->text();
}

void QVJobContentPlaceholderView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    setNeedsLayout();
}

void QVJobContentPlaceholderView::layoutSubviews() {
    QVFeedContentBasePlaceholderView::layoutSubviews();
    const auto size = bounds().size;
    patternImageView_->setFrame({0, 0, size.width, kPatternHeight});
    // The 32 is the 16 point margin on both sides; max() keeps the width from going negative
    // before the view has a size.
    const auto title = titleLabel_->sizeThatFits({std::max(0.0, size.width - 32), 0});
    titleLabel_->setFrame({16, 24 + kPatternHeight, title.width, title.height});
    const double titleBottom = titleLabel_->frame().maxY();
    // In a view of 375 by 667 with a title 44 high, the title starts at 264 and ends at 308,
    // leaving 359 for the loader. A title that reaches past the bottom leaves it 0.
    loaderView()->setFrame({0, titleBottom, size.width, std::max(0.0, size.height - titleBottom)});
}
