/*
 * Builds and lays out the member row: a name, a dimmed headline and a firm link, stacked and
 * centred. The item fills in the texts and asks for layout; layoutSubviews then places each line
 * under the one above and collapses those whose text is empty. A tap on the link goes from the
 * button to onFirmButtonPressed and on to the delegate.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCell.h"

#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCellDelegate.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextAlignment.h"

#include <algorithm>

QVProfileContentUserInfoTableViewCell::QVProfileContentUserInfoTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      nameLabel_(std::make_shared<platform::Label>()),
      jobTitleLabel_(std::make_shared<platform::Label>()), firmButton_(QVArrowButton::create()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto content = contentView();
    nameLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    nameLabel_->setTextColor(platform::Color::blackColor());
    nameLabel_->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(nameLabel_);
    jobTitleLabel_->setFont(platform::Font::systemFontOfSize(14));
    jobTitleLabel_->setTextColor(platform::Color::blackColor());
    jobTitleLabel_->setAlpha(0.5);
    jobTitleLabel_->setTextAlignment(platform::TextAlignment::Center);
    content->addSubview(jobTitleLabel_);
    firmButton_->arrowPadding = 4;
    content->addSubview(firmButton_);
}

// Called from layout and not from the constructor, because the target is a shared pointer to this
// cell, which does not exist yet during construction. The flag keeps repeated layouts from adding
// the target again, which could report one tap several times.
void QVProfileContentUserInfoTableViewCell::installTargets() {
    if (targetAdded_) return;
    targetAdded_ = true;
    firmButton_->addTarget(
        std::static_pointer_cast<QVProfileContentUserInfoTableViewCell>(sharedView()),
        "onFirmButtonPressed:", &QVProfileContentUserInfoTableViewCell::onFirmButtonPressed,
        platform::ControlEvents::TouchUpInside);
}

void QVProfileContentUserInfoTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    installTargets();
    const double width = contentView()->bounds().size.width;
    // Clamped so that a cell narrower than both margins gets zero width, not a negative one. A
    // width of 320 gives 288.
    const double inner = std::max(0.0, width - 2 * kMargin);
    nameLabel_->setFrame({kMargin, kNameTop, inner, kNameHeight});
    // An empty headline keeps its place at zero height. With one, it spans 55 to 71 and the link
    // starts at 77; without one, it ends at 55 and the link starts at 61.
    jobTitleLabel_->setFrame({kMargin, nameLabel_->frame().maxY() + kLineGap, inner,
                              jobTitleLabel_->text().empty() ? 0.0 : kHeadlineHeight});
    // No firm named: the link takes no room, so nothing there can be tapped.
    if (firmButton_->titleLabel()->text().empty()) {
        firmButton_->setFrame({width / 2, jobTitleLabel_->frame().maxY(), 0, 0});
        return;
    }
    const auto fitting = firmButton_->sizeThatFits({inner, 0});
    // A firm name wider than the row is held to the inner width: a fitting width of 400 in a 320
    // wide cell becomes 288.
    firmButton_->setBounds({0, 0, std::min(fitting.width, inner), fitting.height});
    firmButton_->setCenter(
        {width / 2, jobTitleLabel_->frame().maxY() + fitting.height / 2 + kLineGap});
}

void QVProfileContentUserInfoTableViewCell::onFirmButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    // The delegate is weak, so a tap after the item is gone does nothing.
    if (auto listener = delegate.lock())
        listener->profileContentUserInfoTableViewCellDidRequestFirm(*this);
}
