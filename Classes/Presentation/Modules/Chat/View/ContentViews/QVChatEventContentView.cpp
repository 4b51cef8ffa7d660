/*
 * Lays out an event card with a picture down the right side and a title, date and place stacked on
 * the left. Each text setter fills its label and asks for a new layout, where the lines are placed
 * from top to bottom, each starting from the end of the one above.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatEventContentView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace cardStyle = QVChatContentViewStyle;

namespace {
constexpr double kImageWidth = 60;
}

QVChatEventContentView::QVChatEventContentView(const platform::Rect& frame)
    : QVChatBaseContentView(frame), titleLabel_(cardStyle::titleLabel(2)),
      dateLabel_(cardStyle::lineLabel()), locationLabel_(cardStyle::lineLabel()),
      imageView_(cardStyle::imageView()) {
    addSubview(titleLabel_);
    addSubview(dateLabel_);
    addSubview(locationLabel_);
    addSubview(imageView_);
    // Filler texts that stay visible until the setters are called; passing no value to a setter
    // blanks its label.
    titleLabel_->setText("Event title");
    dateLabel_->setText("Today");
    locationLabel_->setText("Somewhere");
}

std::string QVChatEventContentView::title() const {
    return titleLabel_->text();
}

void QVChatEventContentView::setTitle(const std::optional<std::string>& title) {
    titleLabel_->setText(title.value_or(""));
    setNeedsLayout();
}

std::string QVChatEventContentView::date() const {
    return dateLabel_->text();
}

void QVChatEventContentView::setDate(const std::optional<std::string>& date) {
    dateLabel_->setText(date.value_or(""));
    setNeedsLayout();
}

std::string QVChatEventContentView::location() const {
    return locationLabel_->text();
}

void QVChatEventContentView::setLocation(const std::optional<std::string>& location) {
    locationLabel_->setText(location.value_or(""));
    setNeedsLayout();
}

void QVChatEventContentView::setImageURL(const std::optional<platform::URL>& url) {
    imageURL_ = url;
    // The named local image is handed over along with the address, and a missing address is passed
    // on as it is.
    imageView_->setImageWithURL(url, platform::Image::imageNamed("iconLoadingEventChat"));
}

platform::Size QVChatEventContentView::sizeThatFits(platform::Size size) const {
    // Accepts the offered width and ignores the offered height, so callers may propose a height of
    // 0.
    return {size.width, kHeight};
}

void QVChatEventContentView::layoutSubviews() {
    QVChatBaseContentView::layoutSubviews();
    const platform::Size card = bounds().size;
    imageView_->setFrame({card.width - kImageWidth, 0, kImageWidth, card.height});
    // Leaves 12 points on either side of the text: on a card 220 wide the picture starts at 160
    // and the text is 136 wide.
    const double width = imageView_->frame().origin.x - 2 * cardStyle::kTextLeft;
    // Has to run before the other two lines, which hang from the title's bottom edge. A title 19
    // high ends at 25, so the date spans 27 to 41 and the location 43 to 57; a second title line
    // pushes both down.
    cardStyle::layoutFittedTitle(*titleLabel_, width);
    dateLabel_->setFrame({cardStyle::kTextLeft, titleLabel_->frame().maxY() + cardStyle::kLineGap,
                          width, cardStyle::kLineHeight});
    locationLabel_->setFrame({cardStyle::kTextLeft,
                              dateLabel_->frame().maxY() + cardStyle::kLineGap, width,
                              cardStyle::kLineHeight});
}
