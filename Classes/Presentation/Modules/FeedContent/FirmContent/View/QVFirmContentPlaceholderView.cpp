#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentPlaceholderView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVFirmContentPlaceholderView::QVFirmContentPlaceholderView()
    : firmLogoImageView_(QVFeedImageView::create()),
      titleLabel_(std::make_shared<platform::Label>()),
      infoLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    // Zero lifts the line limit, so a long name wraps and pushes down what lies below it.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    infoLabel_->setNumberOfLines(1);
    infoLabel_->setFont(platform::Font::systemFontOfSize(14));
    infoLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
}

std::string QVFirmContentPlaceholderView::title() const {
    return titleLabel_->text();
}

void QVFirmContentPlaceholderView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    // The title's height moves the info line and the loader, so a new text needs a new layout.
    setNeedsLayout();
}

std::string QVFirmContentPlaceholderView::additionalInfo() const {
    return infoLabel_->text();
}

void QVFirmContentPlaceholderView::setAdditionalInfo(const std::string& info) {
    infoLabel_->setText(info);
    setNeedsLayout();
}

void QVFirmContentPlaceholderView::layoutSubviews() {
    // The base lays out first, so the loader frame set at the end of this method is the one that
    // stays.
    QVFeedContentBasePlaceholderView::layoutSubviews();
    // The subviews are added on the first pass; the logo's superview stands for all three, so
    // later passes don't add them again.
    if (!firmLogoImageView_->superview()) {
        addSubview(firmLogoImageView_);
        addSubview(titleLabel_);
        addSubview(infoLabel_);
    }
    const auto size = bounds().size;
    firmLogoImageView_->setFrame({16, 88, 64, 64});
    const double left = 16 + 64 + 16;
    // The 112 is the left offset of 96 plus a right margin of 16: a width of 375 leaves 263 for
    // text. Views narrower than 112 get zero instead of a negative width.
    const double width = std::max(0.0, size.width - 112);
    const auto title = titleLabel_->sizeThatFits({width, 0});
    titleLabel_->setFrame({left, 88, title.width, title.height});
    const auto info = infoLabel_->sizeThatFits({width, 0});
    infoLabel_->setFrame({left, 88 + title.height + 6, width, info.height});
    const double infoBottom = 88 + title.height + 6 + info.height;
    loaderView()->setFrame({0, infoBottom, size.width, std::max(0.0, size.height - infoBottom)});
}
