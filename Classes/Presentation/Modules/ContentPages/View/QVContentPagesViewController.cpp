/*
 * Hosts a page view as a child controller and relays between it and the presenter. Loading the
 * view raises the ready event, on which the presenter calls back to build the pager and choose the
 * first page. From then on the pager's questions about counts, pages and contents go to the
 * presenter, and its scroll events report drags, rests and the current index. The navigation bar
 * is refreshed from the current page whenever the pager scrolls, a page is configured or the
 * screen appears. Without a presenter or a pager the relays do nothing or return empty answers.
 */
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

#include <iostream>
#include <typeindex>

// Null when no output is set or it is of another type, so each caller checks the result before
// use.
std::shared_ptr<QVContentPagesViewOutput> QVContentPagesViewController::pagesOutput() const {
    return std::dynamic_pointer_cast<QVContentPagesViewOutput>(output);
}

void QVContentPagesViewController::viewDidLoad() {
    QVFeedContentBaseViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(false);
    // Comes last because the presenter answers it by calling setupInitialState and loading pages
    // within this same call.
    if (auto events = pagesOutput()) events->didTriggerViewReadyEvent();
}

void QVContentPagesViewController::viewDidLayoutSubviews() {
    QVFeedContentBaseViewController::viewDidLayoutSubviews();
    // Layout can run before the pager exists, since setupInitialState lays out the view before
    // creating it.
    if (pageViewController_) pageViewController_->view()->setFrame(view()->bounds());
}

void QVContentPagesViewController::viewWillAppear(bool animated) {
    QVFeedContentBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    if (!pageViewController_) return;
    pageViewController_->view()->layoutIfNeeded();
    // In UIKit a tap on the status bar scrolls to the top only when a single scroll view on screen
    // allows it, so the sideways one steps aside for the pages' lists.
    pageViewController_->scrollView()->setScrollsToTop(false);
}

void QVContentPagesViewController::viewDidAppear(bool animated) {
    QVFeedContentBaseViewController::viewDidAppear(animated);
    updateNavigationBarFromCurrentPage();
    if (auto events = pagesOutput()) events->didTriggerViewDidAppearEvent();
}

std::shared_ptr<platform::ViewController> QVContentPagesViewController::topViewController() {
    auto page = currentPage();
    // Before there is a page, the pager itself counts as the top controller.
    return page ? page : sharedController();
}

// Passes on the current page's wish, which may itself be empty; 1.0 applies only when there is no
// such page.
std::optional<double> QVContentPagesViewController::preferredNavigationBarAlpha() const {
    auto page = pageViewController_ ? std::dynamic_pointer_cast<QVFeedContentBaseViewController>(
                                          pageViewController_->currentViewController())
                                    : nullptr;
    return page ? page->preferredNavigationBarAlpha() : 1.0;
}

std::optional<platform::Color>
QVContentPagesViewController::preferredNavigationBarTintColor() const {
    auto page = pageViewController_ ? std::dynamic_pointer_cast<QVFeedContentBaseViewController>(
                                          pageViewController_->currentViewController())
                                    : nullptr;
    return page ? page->preferredNavigationBarTintColor()
                : ApplicationColors::qv_darkSkyBlueColor();
}

void QVContentPagesViewController::setupInitialState() {
    view()->setNeedsLayout();
    // Forces layout now so that the bounds copied to the pager's frame below are up to date.
    view()->layoutIfNeeded();
    auto self = std::static_pointer_cast<QVContentPagesViewController>(sharedController());
    pageViewController_ =
        std::make_shared<KVBPageViewController>(KVBPageViewController::ScrollDirection::Horizontal);
    // Delegate and data source are set before the pager's view is added and laid out, so they are
    // in place for its first questions.
    pageViewController_->setDelegate(std::static_pointer_cast<KVBPageViewControllerDelegate>(self));
    pageViewController_->setDataSource(
        std::static_pointer_cast<KVBPageViewControllerDataSource>(self));
    pageViewController_->setScrollDelegate(
        std::static_pointer_cast<platform::ScrollViewDelegate>(self));
    // The pages fill the pager's view under the bar and inset their own lists for it.
    pageViewController_->setAutomaticallyAdjustsScrollViewInsets(false);
    // Keeps UIKit's containment order: add the child controller, add its view, then tell it that
    // the move is done.
    addChildViewController(pageViewController_);
    view()->addSubview(pageViewController_->view());
    pageViewController_->didMoveToParentViewController(self);
    pageViewController_->view()->setFrame(view()->bounds());
    pageViewController_->view()->layoutIfNeeded();
}

// Call this after setupInitialState, as the presenter does: the flag is stored in any case, but
// reaches only a pager that already exists.
void QVContentPagesViewController::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    if (pageViewController_) pageViewController_->scrollView()->setScrollEnabled(enabled);
}

void QVContentPagesViewController::scrollToPageAtIndexAnimatedNeedReload(int64_t index,
                                                                         bool animated,
                                                                         bool needReload) {
    if (!pageViewController_) return;
    // The completion may run after an animation, so it holds the screen weakly and does nothing if
    // the screen is gone.
    std::weak_ptr<QVContentPagesViewController> weak =
        std::static_pointer_cast<QVContentPagesViewController>(sharedController());
    pageViewController_->scrollToPageAtIndexAnimatedCompletion(
        index, animated, [weak, needReload](KVBPageViewController& pager) {
            auto self = weak.lock();
            if (!self) return;
            // The reload waits for the end of the scroll, so a page about to disappear stays while
            // the pager moves off it, and it comes before the stop event, whose handler works on
            // the active pages.
            if (needReload) pager.reloadData();
            if (auto events = self->pagesOutput()) events->didStopScrolling();
        });
}

void QVContentPagesViewController::reloadData() {
    if (pageViewController_) pageViewController_->reloadData();
}

void QVContentPagesViewController::update() {
    updateNavigationBarFromCurrentPage();
}

std::shared_ptr<platform::ViewController> QVContentPagesViewController::currentPage() {
    // Reads the pager's state, the same source that scrollViewDidScroll takes the index from, so
    // page and index agree.
    return pageViewController_ ? pageViewController_->currentState()->viewController : nullptr;
}

std::vector<std::shared_ptr<platform::ViewController>> QVContentPagesViewController::activePages() {
    if (!pageViewController_) return {};
    return pageViewController_->currentActiveViewControllers();
}

void QVContentPagesViewController::updateNavigationTitle(const std::string& title) {
    navigationItem()->setTitle(title);
}

uint64_t QVContentPagesViewController::pageViewControllerNumberOfPages(KVBPageViewController&) {
    auto events = pagesOutput();
    return events ? events->didRequestNumberOfPages() : 0;
}

std::shared_ptr<platform::ViewController>
QVContentPagesViewController::pageViewControllerPageAtIndex(KVBPageViewController& pager,
                                                            uint64_t index) {
    auto events = pagesOutput();
    if (!events) return nullptr;
    const auto position = static_cast<int64_t>(index);
    // The identifier is the object's class name or the paging one, so a page is reused only for
    // its own kind. Building is passed as a closure for when there is no page to reuse; the object
    // is bound later, in the configure callback.
    return pager.dequeueReusablePageWithReuseIdentifierIfNil(
        events->reusableIdentifierForObjectAtIndex(position),
        [events, position] { return events->pageForObjectAtIndex(position); });
}

std::optional<uint64_t>
QVContentPagesViewController::pageViewControllerNumberOfNearestLoadedPageViews(
    KVBPageViewController&) {
    auto events = pagesOutput();
    // No value, rather than 0, when there is no presenter to ask.
    return events ? std::optional<uint64_t>(events->didRequestNumberOfNearestLoadedPages())
                  : std::nullopt;
}

void QVContentPagesViewController::pageViewControllerConfigurePageAtIndex(
    KVBPageViewController&, const std::shared_ptr<platform::ViewController>& page, uint64_t index) {
    auto contentPage = std::dynamic_pointer_cast<QVFeedContentPage>(page);
    if (auto events = pagesOutput(); events && contentPage)
        events->configurePageWithObjectAtIndex(contentPage, static_cast<int64_t>(index));
    // The configured page may be the current one, whose title and colours can change with its new
    // object.
    updateNavigationBarFromCurrentPage();
}

void QVContentPagesViewController::pageViewControllerConfigurePlaceholderViewForPageAtIndex(
    KVBPageViewController&, const std::shared_ptr<platform::View>&,
    const std::shared_ptr<platform::ViewController>& page, uint64_t index) {
    // The placeholder view is not used: the page's own module prepares the placeholder.
    auto contentPage = std::dynamic_pointer_cast<QVFeedContentPage>(page);
    if (auto events = pagesOutput(); events && contentPage)
        events->configurePlaceholderForPageWithObjectAtIndex(contentPage,
                                                             static_cast<int64_t>(index));
}

// In UIKit this fires for a finger's drag and not for a scroll started by code, so only drags make
// the presenter fetch more.
void QVContentPagesViewController::scrollViewWillBeginDragging(platform::ScrollView&) {
    if (auto events = pagesOutput()) events->didStartScrolling();
}

void QVContentPagesViewController::scrollViewDidEndDraggingWillDecelerate(platform::ScrollView&,
                                                                          bool decelerate) {
    // If the pages still glide, scrollViewDidEndDecelerating reports the stop instead, so one drag
    // is not reported as stopped twice.
    if (decelerate) return;
    if (auto events = pagesOutput()) events->didStopScrolling();
}

void QVContentPagesViewController::scrollViewDidEndDecelerating(platform::ScrollView&) {
    if (auto events = pagesOutput()) events->didStopScrolling();
}

// Runs for scrolls started by code too, so the presenter's index also follows a move back from the
// paging page.
void QVContentPagesViewController::scrollViewDidScroll(platform::ScrollView&) {
    updateNavigationBarFromCurrentPage();
    if (auto events = pagesOutput(); events && pageViewController_)
        events->didUpdateCurrentIndexTo(pageViewController_->currentState()->index);
}

void QVContentPagesViewController::updateNavigationBarFromCurrentPage() {
    if (!pageViewController_) return;
    auto current = pageViewController_->currentState()->viewController;
    if (!current) return;
    auto navigation = std::dynamic_pointer_cast<QVNavigationController>(navigationController());
    for (const auto& page : pageViewController_->currentActiveViewControllers()) {
        auto contentPage = std::dynamic_pointer_cast<QVFeedContentBaseViewController>(page);
        if (!contentPage) continue;
        // Only the current page gets the pager's navigation item; its loaded neighbours get null,
        // so they cannot write to the bar.
        contentPage->setPageNavigationItem(page == current ? navigationItem() : nullptr);
        contentPage->pageNavigationController = navigation;
    }
    auto page = std::dynamic_pointer_cast<QVFeedContentPage>(current);
    if (!page) {
        // typeid on a reference to a polymorphic object gives its actual class, so the message
        // names the real page type.
        const auto& controller = *current;
        std::cerr << "[CONTENT PAGES MODULE ERROR] View controller with class "
                  << platform::demangledName(std::type_index(typeid(controller)))
                  << " doesn't conform to protocol QVFeedContentPage and can't be presented as "
                     "page.\n";
        return;
    }
    // Lets the current page send later title changes back through updateNavigationTitle.
    page->setPageOutput(std::static_pointer_cast<QVFeedContentPageOutput>(
        std::static_pointer_cast<QVContentPagesViewController>(sharedController())));
    auto base = std::dynamic_pointer_cast<QVFeedContentBaseViewController>(current);
    if (!base) return;
    // A page without a wish of its own gets the default tint and, below, a fully opaque bar.
    const auto tint =
        base->preferredNavigationBarTintColor().value_or(ApplicationColors::qv_darkSkyBlueColor());
    const double alpha = base->preferredNavigationBarAlpha().value_or(1.0);
    auto item = navigationItem();
    if (auto titleView = page->navigationTitleView()) {
        item->setTitleView(titleView);
        titleView->sizeToFit();
    } else {
        // Clears the view left by the previous page, since a title view would take the place of
        // the plain title.
        item->setTitleView(nullptr);
        item->setTitle(page->navigationTitle());
    }
    if (navigation) {
        // The closure copies the values and shares ownership of the controller, so it does not
        // depend on this call's locals.
        platform::View::animate(kBarAnimationDuration, [navigation, tint, alpha] {
            navigation->navigationBar()->setTintColor(tint);
            navigation->setNavigationBarAlpha(alpha);
        });
    }
    item->setTitle(current->navigationItem()->title());
}
