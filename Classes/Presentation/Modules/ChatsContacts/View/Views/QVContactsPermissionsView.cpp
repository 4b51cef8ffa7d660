/*
 * Builds and lays out a panel that explains contact access next to an image, with an action button
 * under the text. A tap goes from the button through a weak pointer to the panel, and from there
 * to the delegate if it still exists. Panels are made through create, which wires the button, and
 * the host then sets the delegate and the button's title.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsViewDelegate.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

std::shared_ptr<QVContactsPermissionsView>
QVContactsPermissionsView::create(const platform::Rect& frame) {
    std::shared_ptr<QVContactsPermissionsView> panel(new QVContactsPermissionsView(frame));
    // The button's handler needs a weak pointer to the panel, which exists only once a shared_ptr
    // owns it; that is why this is done here and not in the constructor. Held strongly, the panel
    // would keep itself alive through its own button.
    std::weak_ptr<QVContactsPermissionsView> weak = panel;
    panel->button_->addTarget(
        nullptr, "contactsButtonPressed:",
        [weak](const std::shared_ptr<platform::Control>&) {
            if (auto shown = weak.lock()) shown->contactsButtonPressed();
        },
        platform::ControlEvents::TouchUpInside);
    return panel;
}

QVContactsPermissionsView::QVContactsPermissionsView(const platform::Rect& frame)
    : platform::View(frame), containerView_(std::make_shared<platform::View>()),
      imageView_(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("imgContactsPermission"))),
      label_(std::make_shared<platform::Label>()), button_(QVButton::create()) {
    setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    imageView_->sizeToFit();
    addSubview(imageView_);
    addSubview(containerView_);
    label_->setText(QVLocalizedString("Discover who you already know on Quovana and gain access "
                                      "to new and valuable connections."));
    label_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    label_->setFont(platform::Font::systemFontOfSize(14));
    label_->setTextAlignment(platform::TextAlignment::Left);
    // Zero means no limit on lines, so the text wraps as far as it needs.
    label_->setNumberOfLines(0);
    containerView_->addSubview(label_);
    button_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    button_->setTitleColor(platform::Color::whiteColor(), platform::ControlState::Normal);
    button_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(12, platform::FontWeight::Medium));
    button_->setContentEdgeInsets({0, 16, 0, 16});
    button_->loaderView()->setFrame({0, 0, 20, 20});
    button_->loaderView()->fillColor = platform::Color::whiteColor();
    Frame::setHeight(*button_, kButtonHeight);
    containerView_->addSubview(button_);
}

// The title is stored and shown in upper case. sizeToFit takes the width from the new title and
// would change the height too, so the fixed height is set again afterwards.
void QVContactsPermissionsView::setActionTitle(const std::string& title) {
    actionTitle_ = platform::uppercaseString(title);
    button_->setTitle(actionTitle_, platform::ControlState::Normal);
    button_->sizeToFit();
    Frame::setHeight(*button_, kButtonHeight);
    setNeedsLayout();
}

void QVContactsPermissionsView::showButtonLoader() {
    button_->startLoading();
}

void QVContactsPermissionsView::hideButtonLoader() {
    button_->stopLoading();
}

void QVContactsPermissionsView::contactsButtonPressed() {
    // With no live delegate the tap does nothing.
    if (auto listener = delegate.lock()) listener->contactsPermissionsViewButtonPressed(*this);
}

void QVContactsPermissionsView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Size size = bounds().size;
    Frame::setOrigin(*imageView_, {8, 14});
    // With a panel of 320 by 132 and an image 60 wide, the image ends at 68, so the container
    // starts at 76, ends at 304 and is 228 wide and 92 high.
    containerView_->setFrame({Frame::right(*imageView_) + 8, 16, 0, size.height - 40});
    Frame::setRightForFixedLeft(*containerView_, size.width - 16);
    // When too little width is left, the container takes its minimum, keeps its margin of 16 at
    // the right, and pushes the image left until it ends 8 before the container. The image gives
    // way, not the text, and on a very narrow panel it can pass the left edge.
    if (Frame::width(*containerView_) < kMinimumContainerWidth) {
        Frame::setWidth(*containerView_, kMinimumContainerWidth);
        Frame::setRightForFixedWidth(*containerView_, size.width - 16);
        Frame::setRightForFixedWidth(*imageView_, Frame::left(*containerView_) - 8);
    }
    // The label is fitted first because the button hangs 12 below it: a label 51 high puts the
    // button at 63 in the container. Longer text therefore moves the button down.
    Frame::sizeToFitSize(*label_, Frame::size(*containerView_));
    Frame::setOrigin(*label_, {0, 0});
    Frame::setOrigin(*button_, {0, Frame::bottom(*label_) + 12});
}
