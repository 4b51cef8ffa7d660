/*
 * Builds the view tree of the news row once and computes its frames by hand on each layout pass.
 * The constructor sets only the looks; texts, image and hidden flag come from outside. Layout goes
 * from outer to inner: the inset container, the thumbnail, whose hidden flag decides the width of
 * the label column, then the link, and last the title, which gets the height the link leaves.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

#include <algorithm>

namespace {

// The size the label needs, each side capped at the limit.
platform::Size newsCellFittingSize(const platform::Label& label, platform::Size limit) {
    // The measured size may exceed the limit, as with a long headline, so it is cut to keep the
    // frame inside the column.
    const platform::Size fits = label.sizeThatFits(limit);
    return {std::min(fits.width, limit.width), std::min(fits.height, limit.height)};
}

} // namespace

QVFeedNewsTableViewCell::QVFeedNewsTableViewCell(platform::TableViewCellStyle style,
                                                 std::string reuseIdentifier)
    : QVFeedBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()),
      labelsContainerView(std::make_shared<platform::View>()),
      newsImageView(QVFeedImageView::create()), newsTitleLabel(std::make_shared<platform::Label>()),
      newsLinkLabel(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);

    contentView()->addSubview(containerView);
    containerView->addSubview(labelsContainerView);

    newsImageView->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    newsImageView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Aspect fill lets the picture overflow the square on its longer side; clipping cuts that off.
    newsImageView->setClipsToBounds(true);
    containerView->addSubview(newsImageView);

    newsTitleLabel->setTextColor(platform::Color::blackColor());
    newsTitleLabel->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    // Zero means no line limit, so the headline wraps until the height granted in layoutSubviews
    // runs out.
    newsTitleLabel->setNumberOfLines(0);
    labelsContainerView->addSubview(newsTitleLabel);

    newsLinkLabel->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    newsLinkLabel->setFont(platform::Font::systemFontOfSize(12, platform::FontWeight::Regular));
    newsLinkLabel->setNumberOfLines(1);
    labelsContainerView->addSubview(newsLinkLabel);
}

void QVFeedNewsTableViewCell::layoutSubviews() {
    QVFeedBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    // Clamped so that a content view narrower than both insets gives zero and not a negative
    // width: 20 points give 0, 375 give 343.
    const double containerWidth = std::max(0.0, content.width - 2 * kInset);
    const double containerHeight = std::max(0.0, content.height - 2 * kInset);
    containerView->setFrame({kInset, kInset, containerWidth, containerHeight});

    // Without a thumbnail the labels take the whole container, and the empty frame drops the one
    // left from an earlier row.
    if (newsImageView->isHidden()) {
        newsImageView->setFrame({});
        labelsContainerView->setFrame({0, 0, containerWidth, containerHeight});
    } else {
        // The image is a square with the container's height as its side, set against the right
        // edge. A content view of 375 by 114 gives a container of 343 by 82, an image at x 261 and
        // a label column 261 - 16 = 245 wide.
        const double imageLeft = containerWidth - containerHeight;
        newsImageView->setFrame({imageLeft, 0, containerHeight, containerHeight});
        labelsContainerView->setFrame(
            {0, 0, std::max(0.0, imageLeft - kTextToImageGap), containerHeight});
    }

    const platform::Size column = labelsContainerView->bounds().size;
    // The link is measured first because the title's height limit depends on it: in a column 82
    // high, a link of 15 leaves the title 82 - 15 - 8 = 59.
    const platform::Size link = newsCellFittingSize(*newsLinkLabel, column);
    newsLinkLabel->setFrame({0, column.height - link.height, link.width, link.height});
    const platform::Size title = newsCellFittingSize(
        *newsTitleLabel, {column.width, column.height - link.height - kTitleToLinkGap});
    newsTitleLabel->setFrame({0, 0, title.width, title.height});
}
