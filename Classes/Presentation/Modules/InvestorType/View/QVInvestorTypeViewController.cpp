/*
 * Builds the chooser's views and shows what the presenter asks for, while sending life cycle
 * events and button presses back through the output. The views are made in setupInitialState,
 * after which one of two navigation setups fits the screen to the wizard or to the account editor.
 * Loading is shown by fading a cover over the table. Navigation is shown and hidden separately,
 * with the wizard flag deciding whether the toolbar takes part.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPageHeader.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeDataDisplayManager.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"

void QVInvestorTypeViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // The views are built by the output's answer to this call, so without an output the screen
    // stays bare.
    if (output) output->didTriggerViewReadyEvent();
}

void QVInvestorTypeViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (output) output->didTriggerViewWillAppearEvent();
}

void QVInvestorTypeViewController::setupInitialState() {
    // The table is placed below the title by hand and its insets are set by the navigation setups,
    // so automatic insets would be added on top.
    setAutomaticallyAdjustsScrollViewInsets(false);
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());

    tableView_ = std::make_shared<platform::TableView>();
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setBackgroundColor(platform::Color::clearColor());
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView_);

    topSeparatorView_ = std::make_shared<platform::View>();
    topSeparatorView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    root->addSubview(topSeparatorView_);

    loadingView_ = std::make_shared<platform::View>();
    loadingView_->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    loadingView_->setAlpha(0);
    // The cover stays in the view tree after loading, so it is kept from taking touches meant for
    // the list.
    loadingView_->setUserInteractionEnabled(false);
    root->addSubview(loadingView_);
    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, 24, 24});
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loadingView_->addSubview(loaderView_);

    titleLabel_ = QVSignUpPageHeader::makeTitleLabel(kTitle);
    root->addSubview(titleLabel_);

    logoImageView_ = QVSignUpPageHeader::makeLogoImageView();
    navigationItem()->setTitleView(logoImageView_);

    // Sets the resting state without animation: loader stopped, cover clear, table visible.
    endLoadingAnimated(false);
}

void QVInvestorTypeViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // A layout pass can come before setupInitialState has made the views.
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    const double top = topLayoutGuide().length;
    Frame::sizeToFitWithFixedWidth(*titleLabel_, bounds.size.width);
    const double titleHeight = titleLabel_->frame().size.height;
    titleLabel_->setFrame({0, top + 12, bounds.size.width, titleHeight});
    // With a top guide of 64 and a title 22 high, the title sits at 76 and the table starts at 64
    // + 12 + 22 + 24 = 122.
    const double tableTop = top + 12 + titleHeight + 24;
    tableView_->setFrame({0, tableTop, bounds.size.width, bounds.size.height - tableTop});
    loadingView_->setFrame(bounds);
    loaderView_->setFrame({(bounds.size.width - 24) / 2, (bounds.size.height - 24) / 2, 24, 24});
    // The one point line lies over the table's top edge and stays there while the rows scroll.
    topSeparatorView_->setFrame({0, tableTop, bounds.size.width, 1});
}

QVLoginNavigationController* QVInvestorTypeViewController::wizard() {
    // Null when the screen sits in some other navigation controller or in none, so callers check
    // before use.
    return dynamic_cast<QVLoginNavigationController*>(navigationController().get());
}

// Call after setupInitialState, because the insets below are set on its table. The cancel item is
// not made here, so the left side of the bar stays empty in the wizard.
void QVInvestorTypeViewController::setupWizardNavigation() {
    wizardNavigation_ = true;
    auto self = std::static_pointer_cast<QVInvestorTypeViewController>(sharedController());
    skipButton_ = QVArrowButton::create();
    skipButton_->titleLabel()->setText(QVLocalizedString("SKIP"));
    skipButton_->setTintColor(platform::Color::fromWhite(0, 0.5));
    skipButton_->addTarget(
        self, "onSkipButtonPressed:", &QVInvestorTypeViewController::onSkipButtonPressed,
        platform::ControlEvents::TouchUpInside);
    skipButton_->sizeToFit();
    navigationItem()->setRightBarButtonItem(
        platform::BarButtonItem::createWithCustomView(skipButton_));
    navigationItem()->setLeftBarButtonItem(nullptr);
    navigationItem()->setHidesBackButton(true);
    if (auto container = wizard()) {
        container->setShouldShowNavigationToolbarShadow(true);
        container->setCurrentControllerIndex(2);
        container->setShouldShowNavigationToolbar(true);
        container->setShouldShowNavigationButtons(true);
    }
    auto inset = tableView_->contentInset();
    // The bottom inset lets the last rows scroll clear of the toolbar; the scroll indicators get
    // the same one so that they end at the same place.
    inset.bottom = kWizardToolbarInset;
    tableView_->setContentInset(inset);
    auto indicators = tableView_->scrollIndicatorInsets();
    indicators.bottom = kWizardToolbarInset;
    tableView_->setScrollIndicatorInsets(indicators);
}

void QVInvestorTypeViewController::setupAccountEditNavigation() {
    // With the flag off, showing and hiding the navigation leaves the container's toolbar alone.
    wizardNavigation_ = false;
    tableView_->setContentInset({});
    tableView_->setScrollIndicatorInsets({});
    if (auto container = wizard()) container->setShouldShowNavigationToolbar(false);
    auto image = platform::Image::imageNamed("iconTopCancel");
    auto self = std::static_pointer_cast<QVInvestorTypeViewController>(sharedController());
    // The item is only stored here; showNavigationAnimated puts it in the bar, so it appears once
    // loading has ended.
    cancelBarButtonItem_ = platform::BarButtonItem::createWithImage(
        image, platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &QVInvestorTypeViewController::cancelPressed));
}

// Runs the changes with or without animation, then the completion if there is one. Without
// animation both have run by the time this returns.
void QVInvestorTypeViewController::performViewTransformationsAnimated(
    bool animated, std::function<void()> transformations, std::function<void()> completion) {
    if (animated) {
        platform::View::animate(kTransformationDuration, std::move(transformations),
                                [done = std::move(completion)](bool) {
                                    if (done) done();
                                });
        return;
    }
    platform::View::performWithoutAnimation(transformations);
    if (completion) completion();
}

void QVInvestorTypeViewController::beginLoadingAnimated(bool animated) {
    // The title was added after the cover and would otherwise show above it.
    view()->bringSubviewToFront(loadingView_);
    loaderView_->startAnimating();
    // The block holds the two views themselves, so it does not need the controller.
    performViewTransformationsAnimated(animated, [cover = loadingView_, table = tableView_] {
        cover->setAlpha(1);
        table->setAlpha(0);
    });
}

void QVInvestorTypeViewController::endLoadingAnimated(bool animated) {
    loaderView_->stopAnimating();
    performViewTransformationsAnimated(animated, [cover = loadingView_, table = tableView_] {
        cover->setAlpha(0);
        table->setAlpha(1);
    });
}

void QVInvestorTypeViewController::showNavigationAnimated(bool animated) {
    auto container = wizard();
    if (container) container->hideForwardButton();
    // Hiding ends by setting the hidden flag, and a fade in would not be seen while that is still
    // set.
    if (skipButton_) skipButton_->setHidden(false);
    performViewTransformationsAnimated(animated, [this, container] {
        if (wizardNavigation_ && container) container->setShouldShowNavigationToolbar(true);
        if (skipButton_) skipButton_->setAlpha(1);
        // In the wizard this item is null, which leaves the left side empty; in the account editor
        // it brings back the cancel button.
        navigationItem()->setLeftBarButtonItem(cancelBarButtonItem_);
    });
}

void QVInvestorTypeViewController::hideNavigationAnimated(bool animated) {
    auto container = wizard();
    // The completion runs after the fade, by which time the button may be gone, so it is held
    // weakly.
    std::weak_ptr<QVArrowButton> skip = skipButton_;
    performViewTransformationsAnimated(
        animated,
        [this, container] {
            if (wizardNavigation_ && container) container->setShouldShowNavigationToolbar(false);
            if (skipButton_) skipButton_->setAlpha(0);
            navigationItem()->setLeftBarButtonItem(nullptr);
        },
        [skip] {
            // The button is hidden only once it has faded out; doing it earlier would make it
            // vanish at once.
            if (auto button = skip.lock()) button->setHidden(true);
        });
}

void QVInvestorTypeViewController::displayInvestorTypes(
    const std::vector<std::shared_ptr<QVInvestorType>>& investorTypes) {
    // The table is passed along on each call, so setupInitialState must have made it before the
    // first list is shown.
    if (dataDisplayManager)
        dataDisplayManager->displayObjectsInTableView(investorTypes, tableView_);
}

// Passes the retry on to the presenter, which loads the types again.
void QVInvestorTypeViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryButton();
}

void QVInvestorTypeViewController::onSkipButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerSkipEvent();
}

// The output closes the screen; the controller does not dismiss itself.
void QVInvestorTypeViewController::cancelPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelEvent();
}
