/*
 * Lays out the firm's header row: a square photo on the left and, beside it, the title, location
 * and source button stacked in a column. The constructor builds and styles the view tree, while
 * layoutSubviews computes all frames from the current width and the labels' fitted sizes. The
 * row's height is read back from those frames, so cellHeight is meaningful only after a layout
 * pass with the final width and texts.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVFirmContentMainInfoTableViewCell::QVFirmContentMainInfoTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()), photoView_(QVFeedImageView::create()),
      labelsContainerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()),
      locationLabel_(std::make_shared<platform::Label>()), sourceButton_(QVArrowButton::create()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView_);
    // Clipping is what makes the rounded corners cut the image as well as the border.
    photoView_->setClipsToBounds(true);
    photoView_->layer()->setCornerRadius(4);
    photoView_->layer()->setBorderWidth(1);
    photoView_->layer()->setBorderColor(ApplicationColors::qv_imagePlaceholderColor());
    containerView_->addSubview(photoView_);
    containerView_->addSubview(labelsContainerView_);
    // Zero means no line limit, so a long title wraps and makes the row taller.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    labelsContainerView_->addSubview(titleLabel_);
    locationLabel_->setNumberOfLines(1);
    locationLabel_->setFont(platform::Font::systemFontOfSize(14));
    locationLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    labelsContainerView_->addSubview(locationLabel_);
    sourceButton_->setArrowPosition(0);
    sourceButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    labelsContainerView_->addSubview(sourceButton_);
}

void QVFirmContentMainInfoTableViewCell::sourceButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    // A tap does nothing while no action is set.
    if (sourceButtonAction) sourceButtonAction();
}

double QVFirmContentMainInfoTableViewCell::cellHeight() const {
    return Frame::bottom(*containerView_) + containerViewMargins().bottom;
}

void QVFirmContentMainInfoTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    // Layout runs many times, so the flag keeps the button from being registered again. This can't
    // move to the constructor, because sharedView needs the shared pointer that owns the cell,
    // which doesn't exist yet at that point.
    if (!targetAdded_) {
        targetAdded_ = true;
        auto self = std::static_pointer_cast<QVFirmContentMainInfoTableViewCell>(sharedView());
        sourceButton_->addTarget(
            self, "sourceButtonPressed:", &QVFirmContentMainInfoTableViewCell::sourceButtonPressed,
            platform::ControlEvents::TouchUpInside);
    }
    // This fixes the container's width; its height is provisional and replaced at the end.
    Frame::setMargins(*containerView_, containerViewMargins());
    photoView_->setFrame({0, 0, kPhotoSize, kPhotoSize});
    const auto container = containerView_->bounds().size;
    const double labelsLeft = kPhotoSize + 16;
    // The width is clamped at zero for containers narrower than the photo and gap. With a 60-point
    // photo and a 320-point container, the column starts at 76 and is 244 wide.
    labelsContainerView_->setFrame(
        {labelsLeft, 0, std::max(0.0, container.width - labelsLeft), container.height});
    const auto area = labelsContainerView_->bounds().size;
    const auto title = titleLabel_->sizeThatFits(area);
    // The fitted width is capped so that text can't run past the column.
    titleLabel_->setFrame({0, 0, std::min(title.width, area.width), title.height});
    const auto location = locationLabel_->sizeThatFits(area);
    locationLabel_->setFrame({0, Frame::bottom(*titleLabel_) + 6,
                              std::min(location.width, area.width), location.height});
    const auto button = sourceButton_->sizeThatFits(area);
    sourceButton_->setFrame(
        {0, Frame::bottom(*locationLabel_) + 6, std::min(button.width, area.width), button.height});
    // The column shrinks or grows to the button's bottom: heights of 44, 17 and 20 with two gaps
    // of 6 give 93.
    Frame::setHeight(*labelsContainerView_, Frame::bottom(*sourceButton_));
    // The taller side wins, so a short column never cuts off the photo. This must come last, since
    // cellHeight reads the container's bottom.
    Frame::setHeight(*containerView_,
                     std::max(Frame::bottom(*labelsContainerView_), Frame::bottom(*photoView_)));
}
