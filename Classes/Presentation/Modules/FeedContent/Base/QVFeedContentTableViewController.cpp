/*
 * Lays a table over a header image and lets the table's content offset drive both the image's
 * height and the look of the navigation bar. Observation starts in viewWillAppear and stops in
 * viewWillDisappear or the destructor; in between, an offset change goes to
 * contentOffsetDidChange, which resizes the image and fades the bar. startLoading and
 * finishLoading share isLoading_ with the tint decisions, because white buttons would vanish
 * against the white loader. Code here that touches the bar first asks barNavigation, which may
 * return null.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/ScrollViewKey.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

#include <algorithm>

// Covers a page destroyed without viewWillDisappear, which would otherwise leave its observer
// registered on the table.
QVFeedContentTableViewController::~QVFeedContentTableViewController() {
    stopObservingContentOffset();
}

// The new height reaches the table's inset in the next layout pass; before the view is loaded it
// is merely stored.
void QVFeedContentTableViewController::setHeaderViewHeight(double height) {
    headerViewHeight_ = height;
    if (isViewLoaded()) view()->setNeedsLayout();
}

void QVFeedContentTableViewController::loadView() {
    QVFeedContentBaseViewController::loadView();
    auto root = view();
    headerView_ = std::make_shared<platform::ImageView>();
    headerView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    headerView_->setClipsToBounds(true);
    root->addSubview(headerView_);

    tableView_ = std::make_shared<platform::TableView>();
    // A tap on the status bar works only while a single scroll view on screen accepts it, so the
    // table claims it just between viewWillAppear and viewWillDisappear.
    tableView_->setScrollsToTop(false);
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    // The header lies behind the table, so a clear background is what lets the image show above
    // the content.
    tableView_->setBackgroundColor(platform::Color::clearColor());
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView_);

    loaderBackgroundView_ = std::make_shared<platform::View>();
    loaderBackgroundView_->setBackgroundColor(platform::Color::whiteColor());
    loaderBackgroundView_->setHidden(true);
    // Added last, so it covers both the image and the table.
    root->addSubview(loaderBackgroundView_);

    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->setHidden(true);
    loaderView_->fillColor = platform::Color::blackColor();
    loaderBackgroundView_->addSubview(loaderView_);
}

void QVFeedContentTableViewController::viewDidLoad() {
    QVFeedContentBaseViewController::viewDidLoad();
    // Forces a layout now, so insets and frames are already set when viewDidLoad returns.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// With a header height of 240 the content rests at offset -240. A height of 0 means no header, and
// the content then starts below the top bars.
double QVFeedContentTableViewController::topInsetAtRest() const {
    return headerViewHeight_ != 0 ? headerViewHeight_ : topLayoutGuide().length;
}

void QVFeedContentTableViewController::viewDidLayoutSubviews() {
    QVFeedContentBaseViewController::viewDidLayoutSubviews();
    if (automaticallyAdjustsScrollViewInsets()) {
        setListContentInsetTop(*tableView_, topInsetAtRest());
        if (!automaticallyAdjustsNavigationBarAlpha)
            tableView_->setScrollIndicatorInsets({topLayoutGuide().length, 0, 0, 0});
    }
    const auto bounds = view()->bounds();
    tableView_->setFrame(bounds);
    layoutHeaderView();
    loaderBackgroundView_->setFrame(bounds);
    loaderView_->setFrame({(bounds.size.width - kLoaderSize) / 2,
                           (bounds.size.height - kLoaderSize) / 2, kLoaderSize, kLoaderSize});
}

// The image fills exactly the gap above the content: offset -240 gives a height of 240, a pull to
// -300 gives 300, and -100 leaves 100. From offset 0 upwards the height stays 0 instead of turning
// negative.
void QVFeedContentTableViewController::layoutHeaderView() {
    headerView_->setFrame(
        {0, 0, view()->bounds().size.width, std::max(0.0, -tableView_->contentOffset().y)});
}

void QVFeedContentTableViewController::viewWillAppear(bool animated) {
    QVFeedContentBaseViewController::viewWillAppear(animated);
    tableView_->setScrollsToTop(true);
    startObservingContentOffset();
}

void QVFeedContentTableViewController::viewWillDisappear(bool animated) {
    QVFeedContentBaseViewController::viewWillDisappear(animated);
    tableView_->setScrollsToTop(false);
    stopObservingContentOffset();
}

void QVFeedContentTableViewController::startObservingContentOffset() {
    // A repeated viewWillAppear must not register a second observer, whose token would replace the
    // first and leave that one impossible to remove.
    if (observerToken_) return;
    // The table keeps this block and the controller keeps the table, so a strong capture would
    // make a cycle.
    std::weak_ptr<QVFeedContentTableViewController> weak =
        std::static_pointer_cast<QVFeedContentTableViewController>(sharedController());
    observerToken_ = tableView_->addObserver(platform::ScrollViewKey::ContentOffset, [weak](auto&) {
        if (auto self = weak.lock()) self->contentOffsetDidChange();
    });
}

void QVFeedContentTableViewController::stopObservingContentOffset() {
    if (!observerToken_) return;
    if (tableView_) tableView_->removeObserver(*observerToken_);
    observerToken_.reset();
}

void QVFeedContentTableViewController::contentOffsetDidChange() {
    if (!view()->superview()) return;
    if (parallaxEffectEnabled) {
        layoutHeaderView();
        view()->setNeedsLayout();
    }
    auto navigation = barNavigation();
    if (!automaticallyAdjustsNavigationBarAlpha || !navigation) return;
    // With a top guide of 64 and the default threshold, offset -240 gives 0 and the bar turns
    // opaque from -64 on.
    const double target =
        tableView_->contentOffset().y >= navigationBarVisibilityOffset() ? 1.0 : 0.0;
    // Scrolling reports many offsets on the same side of the threshold; the animation starts only
    // when the bar has to change.
    if (navigation->navigationBarAlpha() == target) return;
    const bool loading = isLoading_;
    platform::View::animate(kBarAnimationDuration, [navigation, target, loading] {
        navigation->setNavigationBarAlpha(target);
        // Reads the alpha just set above, so the tint must come second to match the new state of
        // the bar.
        navigation->navigationBar()->setTintColor(navigation->navigationBarAlpha() == 0 && !loading
                                                      ? platform::Color::whiteColor()
                                                      : ApplicationColors::qv_darkSkyBlueColor());
    });
}

// Answers from the current offset, so a page shown half scrolled gets the right bar. Before the
// table exists the bar is opaque.
std::optional<double> QVFeedContentTableViewController::preferredNavigationBarAlpha() const {
    if (!tableView_) return 1.0;
    return tableView_->contentOffset().y >= -topLayoutGuide().length ? 1.0 : 0.0;
}

std::optional<platform::Color>
QVFeedContentTableViewController::preferredNavigationBarTintColor() const {
    if (preferredNavigationBarAlpha() != 0.0 || isLoading_)
        return ApplicationColors::qv_darkSkyBlueColor();
    return platform::Color::whiteColor();
}

// Null, meaning leave the bar alone, when the page has no navigation item, its view is in no
// superview or the navigation controller is gone.
std::shared_ptr<QVNavigationController> QVFeedContentTableViewController::barNavigation() {
    if (!pageNavigationItem() || !view()->superview()) return nullptr;
    return pageNavigationController.lock();
}

double QVFeedContentTableViewController::navigationBarVisibilityOffset() const {
    return -topLayoutGuide().length;
}

void QVFeedContentTableViewController::startLoading() {
    // Set before the check for a loaded view, since preferredNavigationBarTintColor reads the flag
    // even when there are no views to change.
    isLoading_ = true;
    if (!isViewLoaded()) return;
    chatButton()->setHidden(true);
    hideChatButtonAnimated(false);
    loaderBackgroundView_->setHidden(false);
    loaderBackgroundView_->setAlpha(1);
    headerView_->setAlpha(0);
    loaderView_->setHidden(false);
    loaderView_->startAnimating();
    auto navigation = barNavigation();
    if (!navigation) return;
    platform::View::animate(kBarAnimationDuration, [navigation] {
        navigation->navigationBar()->setTintColor(ApplicationColors::qv_darkSkyBlueColor());
    });
}

void QVFeedContentTableViewController::finishLoading() {
    isLoading_ = false;
    if (!isViewLoaded()) return;
    loaderView_->setHidden(true);
    loaderView_->stopAnimating();
    // Copied into locals so that the animation block holds the views themselves and not the
    // controller.
    auto background = loaderBackgroundView_;
    auto header = headerView_;
    auto navigation = barNavigation();
    std::weak_ptr<QVFeedContentTableViewController> weak =
        std::static_pointer_cast<QVFeedContentTableViewController>(sharedController());
    platform::View::animate(
        kFinishLoadingDuration,
        [background, header, navigation] {
            background->setAlpha(0);
            header->setAlpha(1);
            if (navigation)
                navigation->navigationBar()->setTintColor(
                    navigation->navigationBarAlpha() == 0
                        ? platform::Color::whiteColor()
                        : ApplicationColors::qv_darkSkyBlueColor());
        },
        [weak](bool) {
            // Runs after the fade: hiding the background earlier would cut the fade short, and the
            // chat button comes back only once the page is uncovered. A controller released
            // meanwhile is skipped.
            auto self = weak.lock();
            if (!self) return;
            self->loaderBackgroundView_->setHidden(true);
            self->chatButton()->setHidden(false);
            self->showChatButtonAnimated(true);
        });
}

// Returns the table to its resting offset, -240 with the default header, so a reused page doesn't
// open where the last content was left. Where insets aren't adjusted automatically the offset
// stays as it is.
void QVFeedContentTableViewController::prepareForReuse() {
    QVFeedContentBaseViewController::prepareForReuse();
    if (!tableView_ || !automaticallyAdjustsScrollViewInsets()) return;
    tableView_->setContentOffset({0, -topInsetAtRest()});
}

// The transition runs on the page's view, so the overlay's hiding and the table's showing blend as
// one change. The completion holds the page weakly and gives touches back if it still exists.
void QVFeedContentTableViewController::dissolveFromOverlay(
    const std::shared_ptr<platform::View>& overlay) {
    auto page = view();
    page->setUserInteractionEnabled(false);
    auto table = tableView();
    std::weak_ptr<platform::View> weakPage = page;
    platform::View::transitionWithView(
        page, kDissolveDuration,
        platform::AnimationOptions::TransitionCrossDissolve |
            platform::AnimationOptions::AllowAnimatedContent,
        [overlay, table] {
            overlay->setHidden(true);
            table->setHidden(false);
        },
        [weakPage](bool) {
            if (auto shown = weakPage.lock()) shown->setUserInteractionEnabled(true);
        });
}
