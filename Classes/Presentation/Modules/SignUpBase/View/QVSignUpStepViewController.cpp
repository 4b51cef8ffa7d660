/*
 * Builds and drives the parts that skippable sign-up pages share. buildStepViews has to run before
 * setupNavigationItems and layoutTitle, because it creates the logo and the heading they work on.
 * A tap on skip ends in the subclass's skipButtonPressed, and scrolling fades the login
 * container's bar in or out.
 */
#include "Classes/Presentation/Modules/SignUpBase/View/QVSignUpStepViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPageHeader.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

void QVSignUpStepViewController::buildStepViews(const char* title) {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());

    scrollView_ = std::make_shared<platform::ScrollView>();
    // Content that reaches past the scroll view's frame is still drawn.
    scrollView_->setClipsToBounds(false);
    scrollView_->setDelegate(
        std::dynamic_pointer_cast<platform::ScrollViewDelegate>(sharedController()));
    root->addSubview(scrollView_);

    // The logo is only created here; setupNavigationItems puts it in the bar.
    logoImageView_ = QVSignUpPageHeader::makeLogoImageView();

    titleLabel_ = QVSignUpPageHeader::makeTitleLabel(title);
    scrollView_->addSubview(titleLabel_);
}

void QVSignUpStepViewController::setupNavigationItems() {
    navigationItem()->setTitleView(logoImageView_);
    // With the back button hidden and the left item cleared, skip is the only button these items
    // offer.
    navigationItem()->setHidesBackButton(true);
    navigationItem()->setLeftBarButtonItem(nullptr);
    auto skip = QVArrowButton::create();
    skip->titleLabel()->setText(QVLocalizedString("SKIP"));
    skip->setTintColor(platform::Color::fromWhite(0, 0.5));
    skip->addTarget(std::static_pointer_cast<QVSignUpStepViewController>(sharedController()),
                    "onSkipButtonPressed:", &QVSignUpStepViewController::onSkipButtonPressed,
                    platform::ControlEvents::TouchUpInside);
    // Measured after the text is set, so that the size fits the label.
    skip->sizeToFit();
    navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithCustomView(skip));
}

// A borrowed pointer, null outside the login container; use it at once and don't store it.
QVLoginNavigationController* QVSignUpStepViewController::wizard() {
    return dynamic_cast<QVLoginNavigationController*>(navigationController().get());
}

// The font is set before measuring, since the height depends on it. With 16 points on either side,
// a width of 320 leaves 288 for the text, and the height is whatever the title needs at that
// width.
void QVSignUpStepViewController::layoutTitle(double width, bool tall) {
    titleLabel_->setFont(
        platform::Font::systemFontOfSize(tall ? 24 : 16, platform::FontWeight::Light));
    const double inner = width - 32;
    titleLabel_->setFrame({16, 72, inner, titleLabel_->sizeThatFits({inner, 0}).height});
    titleLabel_->setAlpha(1);
}

void QVSignUpStepViewController::scrollViewDidScroll(platform::ScrollView& scrolled) {
    auto container = std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController());
    if (!container) return;
    const bool belowTop = scrolled.contentOffset().y > 0;
    // The block holds the container by shared pointer, so it can't disappear before the block
    // runs. An offset of 12 with the bar at 0 raises it to 1; an offset of 0 or -20 takes a
    // visible bar back to 0.
    platform::View::animate(0.25, [container, belowTop] {
        if (belowTop && container->navigationBarAlpha() == 0) {
            container->setNavigationBarAlpha(1);
        } else if (!belowTop && container->navigationBarAlpha() != 0) {
            container->setNavigationBarAlpha(0);
        }
    });
}

void QVSignUpStepViewController::onSkipButtonPressed(const std::shared_ptr<platform::Control>&) {
    skipButtonPressed();
}
