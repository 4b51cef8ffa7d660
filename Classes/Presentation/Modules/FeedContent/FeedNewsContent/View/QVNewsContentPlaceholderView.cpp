#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVNewsContentPlaceholderView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Platform/UI/Label.h"

QVNewsContentPlaceholderView::QVNewsContentPlaceholderView()
    : imageView_(QVFeedImageView::create()), titleLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    // The loader is off until someone turns it on.
    setShouldShowLoader(false);
    imageView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    imageView_->setClipsToBounds(true);
    imageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingNewsSimple"));
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
}

std::string QVNewsContentPlaceholderView::title() const {
    return titleLabel_->text();
}

void QVNewsContentPlaceholderView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    // A new text can change the title's height, which moves the top of the loader, so the frames
    // must be worked out again.
    setNeedsLayout();
}

void QVNewsContentPlaceholderView::setImageURL(const platform::OptionalURL& url) {
    // Stored before the check, so imageURL() tells the last address asked for even when the
    // picture was left alone.
    imageURL_ = url;
    if (!url || url->absoluteString().empty()) return;
    imageView_->setImageWithURL(*url, platform::Image::imageNamed("iconLoadingNewsSimple"));
}

void QVNewsContentPlaceholderView::layoutSubviews() {
    QVFeedContentBasePlaceholderView::layoutSubviews();
    // The subviews join on the first layout pass; the superview test keeps later passes from
    // adding them again.
    if (!imageView_->superview()) {
        addSubview(imageView_);
        addSubview(titleLabel_);
    }
    const auto size = bounds().size;
    // A 4:3 picture. At width 320 it is 240 high and ends at 304, so the title starts at 328.
    imageView_->setFrame({0, 64, size.width, size.width * 3 / 4});
    // 32 is the 16 point margin on both sides; the clamp avoids a negative width while the bounds
    // are still empty.
    const auto title = titleLabel_->sizeThatFits({std::max(0.0, size.width - 32), 0});
    const double titleTop = imageView_->frame().origin.y + imageView_->frame().size.height + 24;
    titleLabel_->setFrame({16, titleTop, title.width, title.height});
    const double titleBottom = titleTop + title.height;
    // With a height of 568 and a title from 328 to 372, the loader gets 196; a title reaching past
    // the bottom leaves it zero.
    loaderView()->setFrame({0, titleBottom, size.width, std::max(0.0, size.height - titleBottom)});
}
