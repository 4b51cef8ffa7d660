/*
 * Shows one button that fills the row inside fixed margins and passes its taps to the delegate.
 * The constructor sets up the look, while the tap target is added at the first layout.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCellDelegate.h"
#include "Platform/UI/ControlEvents.h"

#include <algorithm>

QVProfileContentActionTableViewCell::QVProfileContentActionTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)), button_(QVButton::create()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    button_->setTitleColor(platform::Color::whiteColor(), platform::ControlState::Normal);
    button_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    contentView()->addSubview(button_);
}

void QVProfileContentActionTableViewCell::installTargets() {
    // Layout runs many times, so the flag keeps a tap from being reported more than once.
    if (targetAdded_) return;
    targetAdded_ = true;
    // The target needs a shared pointer to this cell, which does not exist yet while the
    // constructor runs.
    button_->addTarget(std::static_pointer_cast<QVProfileContentActionTableViewCell>(sharedView()),
                       "onButtonPressed:", &QVProfileContentActionTableViewCell::onButtonPressed,
                       platform::ControlEvents::TouchUpInside);
}

void QVProfileContentActionTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    installTargets();
    const auto size = bounds().size;
    // A row of 320 by 76 gives a button at 16, 8 that is 288 wide and 44 high. The lower bound of
    // zero prevents negative sizes in a row under 32 points either way.
    button_->setFrame({kMargin, kTop, std::max(0.0, size.width - 2 * kMargin),
                       std::max(0.0, size.height - kBottom - kTop)});
}

void QVProfileContentActionTableViewCell::onButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (auto listener = delegate.lock())
        listener->profileContentActionTableViewCellDidSelect(*this);
}
