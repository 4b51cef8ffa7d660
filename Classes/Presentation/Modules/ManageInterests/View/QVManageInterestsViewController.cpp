/*
 * Draws the interests table, its title and a loading overlay, and passes taps and life-cycle
 * events to the output. The calls that come back fill the table, fade the overlay and set up the
 * navigation for one of two modes, wizard or account. The views are built before the ready event
 * goes out, because those calls use them without a check. The progress bar, forward button and
 * toolbar are reached through wizard(), which is looked up again at each call.
 */
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPageHeader.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"

namespace {

// Gives the shared pointer that button targets and the scroll delegate need, in this class's own
// type. The cast is unchecked, so the argument must be a QVManageInterestsViewController.
std::shared_ptr<QVManageInterestsViewController>
interestsSelf(platform::ViewController& controller) {
    return std::static_pointer_cast<QVManageInterestsViewController>(controller.sharedController());
}

} // namespace

void QVManageInterestsViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    buildViews();
    // Insets are set by hand in the two navigation setups; automatic ones would shift the list and
    // the title's room as well.
    setAutomaticallyAdjustsScrollViewInsets(false);
    navigationItem()->setTitleView(logoImageView_);
    // Comes last, since the handler may show the overlay or set insets straight away.
    if (output) output->didTriggerViewReadyEvent();
}

// The order of adding is the stacking order: the overlay goes above the table, so it can dim it
// and catch its touches. Frames are left to viewDidLayoutSubviews.
void QVManageInterestsViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());

    tableView_ = std::make_shared<platform::TableView>();
    tableView_->setBackgroundColor(platform::Color::clearColor());
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView_);

    loadingOverlayView_ = std::make_shared<platform::View>();
    loadingOverlayView_->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    // Starts invisible and lets touches through to the table until showTagsLoading.
    loadingOverlayView_->setAlpha(0);
    loadingOverlayView_->setUserInteractionEnabled(false);
    root->addSubview(loadingOverlayView_);

    loaderView_ = std::make_shared<KVBLoaderView>();
    loadingOverlayView_->addSubview(loaderView_);

    titleLabel_ = QVSignUpPageHeader::makeTitleLabel(kTitle);
    // On the list itself, over the room its first row keeps, so it scrolls with the tags.
    tableView_->addSubview(titleLabel_);

    // Not added to the root, because viewDidLoad makes it the navigation item's title view.
    logoImageView_ = QVSignUpPageHeader::makeLogoImageView();
}

void QVManageInterestsViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    tableView_->setFrame(bounds);
    loadingOverlayView_->setFrame(bounds);
    const auto table = tableView_->frame();
    // Centres the 24-point spinner by taking off half its size: in a table 320 wide, x is 160 - 12
    // = 148.
    loaderView_->setFrame({table.origin.x + table.size.width / 2 - 12,
                           table.origin.y + table.size.height / 2 - 12, 24, 24});
    const double width = bounds.size.width - 32;
    // Leaves 16 points on each side and takes the height the text needs at that width. Starting at
    // 72 in the 120-point spacer row, the title has 48 points before it runs into the tags, so a
    // longer title needs a higher spacer.
    titleLabel_->setFrame({16, 72, width, titleLabel_->sizeThatFits({width, 0}).height});
}

// Under another navigation controller the wizard's calls have no container to reach.
std::shared_ptr<QVLoginNavigationController> QVManageInterestsViewController::wizard() {
    return std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController());
}

void QVManageInterestsViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (output) output->didTriggerViewAppearEvent();
    tableView_->setContentOffset({0, tableView_->contentInset().top});
    // The bar is clear while the list is at its top; scrollViewDidScroll brings it back.
    if (auto container = wizard()) container->setNavigationBarAlpha(0);
}

void QVManageInterestsViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    // Empties the bar directly instead of through setNavigationProgress, so the forward button
    // keeps its state.
    if (auto container = wizard()) container->setToolbarProgress(0);
}

void QVManageInterestsViewController::setupInitialState() {
    // Turns the forward button off too, as 0 is below the 1 it needs.
    setNavigationProgress(0);
}

void QVManageInterestsViewController::displaySectionItems(
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections) {
    // The controller passes itself as the scroll delegate, which is how scrollViewDidScroll hears
    // of the table's moves.
    if (dataDisplayManager)
        dataDisplayManager->displaySectionItemsInTableViewScrollDelegate(
            std::move(sections), tableView_,
            std::static_pointer_cast<platform::ScrollViewDelegate>(interestsSelf(*this)));
}

// An empty update pair makes the table ask for its row heights again without reloading the cells,
// so a tag cloud that has changed size gets its new height.
void QVManageInterestsViewController::updateCellSizes() {
    tableView_->beginUpdates();
    tableView_->endUpdates();
}

void QVManageInterestsViewController::reloadTable() {
    tableView_->reloadData();
}

// Needs the views to be loaded. Without the wizard's container the bar items and insets are still
// set.
void QVManageInterestsViewController::setupWizardNavigation() {
    auto skip = QVArrowButton::create();
    skip->titleLabel()->setText(QVLocalizedString("SKIP"));
    skip->setTintColor(platform::Color::fromWhite(0, 0.5));
    skip->sizeToFit();
    skip->addTarget(interestsSelf(*this),
                    "onSkipButtonPressed:", &QVManageInterestsViewController::onSkipButtonPressed,
                    platform::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithCustomView(skip));
    navigationItem()->setLeftBarButtonItem(nullptr);
    // Clearing the left item is not enough, as the system's back button would then take its place.
    navigationItem()->setHidesBackButton(true);
    if (auto container = wizard()) {
        container->setShouldShowNavigationToolbarShadow(true);
        container->setCurrentControllerIndex(kPageIndex);
        container->setShouldShowNavigationToolbar(true);
        container->setShouldShowNavigationButtons(true);
    }
    // Just the bottom edge changes, so the last tags can scroll 44 points clear of the lower edge;
    // the scroll indicator gets the same limits.
    auto inset = tableView_->contentInset();
    inset.bottom = kWizardBottomInset;
    tableView_->setContentInset(inset);
    tableView_->setScrollIndicatorInsets(inset);
}

// Clears the insets on all four sides, where the wizard's setup touches only the bottom one. Also
// needs the views to be loaded.
void QVManageInterestsViewController::setupAccountEditNavigation() {
    tableView_->setContentInset({});
    tableView_->setScrollIndicatorInsets({});
    if (auto container = wizard()) container->setShouldShowNavigationToolbar(false);
    auto self = interestsSelf(*this);
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed("iconTopCancel"), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(
            self, &QVManageInterestsViewController::onCancelButtonPressed)));
    navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed("iconTopDone"), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self,
                                          &QVManageInterestsViewController::onDoneButtonPressed)));
}

// Moves the bar and decides the forward button together: 0.67 leaves the button off, 1.0 or more
// turns it on.
void QVManageInterestsViewController::setNavigationProgress(double progress) {
    auto container = wizard();
    if (!container) return;
    container->setToolbarProgress(progress);
    setNextStepEnabled(progress >= 1.0);
}

// Changes the button alone; the next setNavigationProgress decides it again.
void QVManageInterestsViewController::setNextStepEnabled(bool enabled) {
    if (auto container = wizard()) container->setForwardButtonEnabled(enabled);
}

// The spinner starts before the fade, so it is already turning as the overlay appears. The overlay
// takes touches meanwhile, so no tag can be tapped beneath it.
void QVManageInterestsViewController::showTagsLoading() {
    loaderView_->startAnimating();
    // The block holds the view and not the controller, so a running fade does not depend on the
    // controller's life.
    auto overlay = loadingOverlayView_;
    platform::View::animate(kFadeDuration, [overlay] {
        overlay->setAlpha(kOverlayLoadingAlpha);
        overlay->setUserInteractionEnabled(true);
    });
}

void QVManageInterestsViewController::finishTagsLoading() {
    auto overlay = loadingOverlayView_;
    std::weak_ptr<KVBLoaderView> loader = loaderView_;
    // The spinner stops in the completion, so it keeps turning while the overlay fades out.
    // Touches reach the table again without waiting for that.
    platform::View::animate(
        kFadeDuration,
        [overlay] {
            overlay->setAlpha(0);
            overlay->setUserInteractionEnabled(false);
        },
        [overlay, loader](bool) {
            // A loading started again since keeps its spinner.
            if (overlay->alpha() > 0) return;
            if (auto spinner = loader.lock()) spinner->stopAnimating();
        });
}

// Uses the container's toolbar, so the tags stay uncovered, unlike with showTagsLoading.
void QVManageInterestsViewController::showNextStepLoading() {
    if (auto container = wizard()) container->showToolbarLoading();
}

void QVManageInterestsViewController::finishNextStepLoading() {
    if (auto container = wizard()) container->hideToolbarLoading();
}

// Sends the same event as viewDidLoad, so the output's handler has to bear being run more than
// once.
void QVManageInterestsViewController::didTriggerRetryButton() {
    if (output) output->didTriggerViewReadyEvent();
}

void QVManageInterestsViewController::loginNavigationControllerDidRequestNextStep(
    QVLoginNavigationController&) {
    if (output) output->didTriggerNextStepEvent();
}

void QVManageInterestsViewController::scrollViewDidScroll(platform::ScrollView& scrolled) {
    auto container = wizard();
    if (!container) return;
    // Offset 0 and a pull past the top, such as -20, both count as the top; 5 is below it.
    const bool belowTop = scrolled.contentOffset().y > 0;
    // Runs at each scroll step, but the alpha tests let a change through only when the list
    // crosses the top: going from 5 to 50 leaves a visible bar alone.
    platform::View::animate(kFadeDuration, [container, belowTop] {
        if (belowTop && container->navigationBarAlpha() == 0)
            container->setNavigationBarAlpha(1);
        else if (!belowTop && container->navigationBarAlpha() != 0)
            container->setNavigationBarAlpha(0);
    });
}

void QVManageInterestsViewController::onSkipButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerSkipEvent();
}

// Changes nothing in the view; leaving the screen is up to the output.
void QVManageInterestsViewController::onCancelButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelEvent();
}

void QVManageInterestsViewController::onDoneButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerDoneEvent();
}
