/*
 * Runs the news page as two vertical pages: a native preview table on top and the article's web
 * view below. viewDidLoad builds the views and then tells the output that they are ready; from
 * there the output drives the page through the show, hide and set methods, while page changes,
 * link taps and load results go back to it. An overlay covers the page until displaySectionItems
 * dissolves it away. The web container is made on demand, attached while the bottom page is in
 * use, and dropped by prepareForReuse so that the controller can show another item.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageView.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentTitleView.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewOutput.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVNewsContentPlaceholderView.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"
#include "Platform/UI/WebViewNavigationAction.h"

// Null when there is no output or it is of another type, so each caller checks the result before
// sending an event.
std::shared_ptr<QVFeedNewsContentViewOutput> QVFeedNewsContentViewController::newsOutput() const {
    return std::dynamic_pointer_cast<QVFeedNewsContentViewOutput>(output);
}

void QVFeedNewsContentViewController::viewDidLoad() {
    QVFeedContentBaseViewController::viewDidLoad();
    auto self = std::static_pointer_cast<QVFeedNewsContentViewController>(sharedController());
    titleView_ = std::make_shared<QVFeedNewsContentTitleView>();
    setAutomaticallyAdjustsScrollViewInsets(false);
    twoPageView_ = QVTwoPageView::create();
    twoPageView_->delegate = std::static_pointer_cast<QVTwoPageViewDelegate>(self);
    view()->addSubview(twoPageView_);
    tableView_ = std::make_shared<platform::TableView>();
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setBackgroundColor(platform::Color::clearColor());
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    // Scroll-to-top stays off until viewWillAppear decides which page should have it.
    tableView_->setScrollsToTop(false);
    twoPageView_->setTopView(tableView_);
    headerView_ = QVFeedImageView::create();
    headerView_->setUserInteractionEnabled(true);
    headerView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    headerView_->setClipsToBounds(true);
    // The header lives inside the table and so scrolls with the rows; viewDidLayoutSubviews places
    // it above the first one.
    tableView_->addSubview(headerView_);
    playButton_ = std::make_shared<platform::Button>();
    playButton_->setImage(platform::Image::imageNamed("iconNewsPlay"),
                          platform::ControlState::Normal);
    playButton_->sizeToFit();
    playButton_->setHidden(true);
    playButton_->addTarget(self, "didTriggerPlayButton",
                           &QVFeedNewsContentViewController::playButtonPressed,
                           platform::ControlEvents::TouchUpInside);
    headerView_->addSubview(playButton_);
    webViewPlaceholderView_ = std::make_shared<platform::View>();
    // An empty view holds the bottom page's place, so no web view is created until it is needed.
    twoPageView_->setBottomView(webViewPlaceholderView_);
    view()->addSubview(loadingOverlayView());
    // Layout is forced before the event, so the output finds the header, inset and pages already
    // sized when it starts filling them.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    if (auto events = newsOutput()) events->didTriggerViewReadyEvent();
}

void QVFeedNewsContentViewController::viewDidLayoutSubviews() {
    QVFeedContentBaseViewController::viewDidLayoutSubviews();
    const auto size = view()->bounds().size;
    loadingOverlayView()->setFrame(view()->bounds());
    // A 4:3 header: a width of 320 gives a height of 240, so the header spans y from -240 to 0,
    // the play button's centre is at (160, 120) and the list's top inset of 240 makes room for it.
    const double headerHeight = size.width * 3 / 4;
    headerView_->setFrame({0, -headerHeight, size.width, headerHeight});
    playButton_->setCenter({size.width / 2, headerHeight / 2});
    setListContentInsetTop(*tableView_, headerHeight);
    twoPageView_->setFrame({0, kTwoPageViewTop, size.width, size.height - kTwoPageViewTop});
}

void QVFeedNewsContentViewController::viewWillAppear(bool animated) {
    QVFeedContentBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    view()->bringSubviewToFront(loadingOverlayView());
    auto bottom = twoPageView_->bottomView();
    // With no bottom view, or just the placeholder there, the preview is the page in use and the
    // table takes scroll-to-top; otherwise the web view does.
    setScrollsToTop(!bottom || bottom == webViewPlaceholderView_);
}

void QVFeedNewsContentViewController::viewWillDisappear(bool animated) {
    QVFeedContentBaseViewController::viewWillDisappear(animated);
    // Both are switched off, so a page that is off screen does not claim the scroll-to-top
    // gesture; viewWillAppear restores the right one.
    tableView_->setScrollsToTop(false);
    if (webViewContainer_) webViewContainer_->setScrollsToTop(false);
}

void QVFeedNewsContentViewController::viewWillAppearInitially() {
    QVFeedContentBaseViewController::viewWillAppearInitially();
    if (auto events = newsOutput()) events->didTriggerInitialViewWillAppearEvent();
}

// Keeps the two flags opposite, so the table and an existing web container never both claim
// scroll-to-top.
void QVFeedNewsContentViewController::setScrollsToTop(bool table) {
    tableView_->setScrollsToTop(table);
    if (webViewContainer_) webViewContainer_->setScrollsToTop(!table);
}

// Creates the container on first use and again after prepareForReuse has dropped it. The result
// refers to the member itself, so copy the pointer if it has to outlast a reuse.
const std::shared_ptr<QVWebViewContainerView>& QVFeedNewsContentViewController::webViewContainer() {
    if (!webViewContainer_) {
        webViewContainer_ = QVWebViewContainerView::create();
        webViewContainer_->delegate = std::static_pointer_cast<QVWebViewContainerDelegate>(
            std::static_pointer_cast<QVFeedNewsContentViewController>(sharedController()));
        // Off at first, since the container may be created while the preview is still showing.
        webViewContainer_->setScrollsToTop(false);
    }
    return webViewContainer_;
}

const std::shared_ptr<QVNewsContentPlaceholderView>&
QVFeedNewsContentViewController::loadingOverlayView() {
    // Made on demand because prepareForReuse and the placeholder setters may need it before the
    // view is loaded.
    if (!loadingOverlayView_)
        loadingOverlayView_ = std::make_shared<QVNewsContentPlaceholderView>();
    return loadingOverlayView_;
}

// A separate instance from the loading overlay, which is why the placeholder setters update both.
std::shared_ptr<platform::View> QVFeedNewsContentViewController::placeholderView() {
    if (!placeholderView_) placeholderView_ = std::make_shared<QVNewsContentPlaceholderView>();
    return placeholderView_;
}

void QVFeedNewsContentViewController::prepareForReuse() {
    QVFeedContentBaseViewController::prepareForReuse();
    // Done before the check below, so the overlay covers the next item even if the view has yet to
    // load.
    loadingOverlayView()->setHidden(false);
    if (!isViewLoaded()) return;
    headerView_->setImage(std::nullopt);
    playButton_->setHidden(true);
    twoPageView_->showTopViewAnimated(false);
    // The list's origin is its negative top inset: with an inset of 240 the offset becomes -240,
    // which brings the whole header back into view.
    tableView_->setContentOffset({0, -tableView_->contentInset().top});
    view()->bringSubviewToFront(loadingOverlayView());
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView_);
    // Stays hidden until displaySectionItems reveals it together with the next item's rows.
    tableView_->setHidden(true);
    if (webViewContainer_) {
        // Clears the container and takes it off the screen; the last of the three calls drops the
        // controller's pointer, so the next item starts with a new container instead of the old
        // article.
        webViewContainer_->reset();
        webViewContainer_->removeFromSuperview();
        webViewContainer_.reset();
    }
    twoPageView_->setBottomView(webViewPlaceholderView_);
}

// Null until viewDidLoad has created the title view.
std::shared_ptr<platform::View> QVFeedNewsContentViewController::navigationTitleView() {
    return titleView_;
}

void QVFeedNewsContentViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVFeedNewsContentViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVFeedNewsContentViewController::setPlaceholderTitle(const std::string& title) {
    std::static_pointer_cast<QVNewsContentPlaceholderView>(placeholderView())->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

// The same image goes to the placeholder, the overlay and the header, so the picture does not
// change when the overlay dissolves.
void QVFeedNewsContentViewController::setPlaceholderImageURL(const platform::OptionalURL& url) {
    std::static_pointer_cast<QVNewsContentPlaceholderView>(placeholderView())->setImageURL(url);
    loadingOverlayView()->setImageURL(url);
    setHeaderImageURL(url);
}

void QVFeedNewsContentViewController::setHeaderImageURL(const platform::OptionalURL& url) {
    // The URL can arrive before viewDidLoad; the placeholder and the overlay still get it, while
    // the header is skipped.
    if (!headerView_) return;
    // A missing or empty address falls back to the bundled pattern image, so the header is never
    // left blank by this call.
    if (!url || url->absoluteString().empty()) {
        headerView_->imageView()->setImage(platform::Image::imageNamed("imgPatternNews"));
        return;
    }
    headerView_->setImageWithURL(*url, platform::Image::imageNamed("iconLoadingNewsSimple"));
}

void QVFeedNewsContentViewController::displaySectionItems(const SectionItems& sectionItems) {
    // Sections that arrive before the view is loaded are dropped, not kept for later.
    if (!dataDisplayManager || !isViewLoaded()) return;
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView_);
    auto root = view();
    // Touches are blocked for the length of the dissolve and allowed again in its completion.
    root->setUserInteractionEnabled(false);
    // The closures get their own pointers to the views instead of the controller, so they do not
    // depend on its lifetime.
    auto overlay = loadingOverlayView();
    auto table = tableView_;
    platform::View::transitionWithView(
        root, kPreviewDissolveDuration,
        platform::AnimationOptions::TransitionCrossDissolve |
            platform::AnimationOptions::AllowAnimatedContent,
        [overlay, table] {
            overlay->setHidden(true);
            table->setHidden(false);
        },
        [root](bool) { root->setUserInteractionEnabled(true); });
}

// Creates the web container if there is none, whereas hideLoader leaves a missing one alone.
void QVFeedNewsContentViewController::showLoader() {
    webViewContainer()->showLoader();
}

void QVFeedNewsContentViewController::hideLoader() {
    if (webViewContainer_) webViewContainer_->hideLoader();
}

void QVFeedNewsContentViewController::setTopTitle(const std::string& title) {
    // Needs the title view, so it must not be called before viewDidLoad; the same holds for the
    // other title methods.
    titleView_->topLabel()->setText(title);
    // The width follows the wider of the two titles: 40 and 90 give 90. The height is then
    // stretched to the navigation bar's, which matters because the titles slide by exactly the
    // view's height.
    titleView_->sizeToFit();
    auto frame = titleView_->frame();
    if (auto navigation = navigationController())
        frame.size.height = navigation->navigationBar()->frame().size.height;
    titleView_->setFrame(frame);
}

void QVFeedNewsContentViewController::setBottomTitle(const std::string& title) {
    titleView_->bottomLabel()->setText(title);
    titleView_->sizeToFit();
    auto frame = titleView_->frame();
    if (auto navigation = navigationController())
        frame.size.height = navigation->navigationBar()->frame().size.height;
    titleView_->setFrame(frame);
}

void QVFeedNewsContentViewController::showTopTitleAnimated(bool animated) {
    titleView_->showTopLabelAnimated(animated);
}

void QVFeedNewsContentViewController::showBottomTitleAnimated(bool animated) {
    titleView_->showBottomLabelAnimated(animated);
}

void QVFeedNewsContentViewController::showPreviewWithImageURL(const platform::OptionalURL& url) {
    platform::View::animate(kPreviewDissolveDuration, [this, url] { setHeaderImageURL(url); });
}

void QVFeedNewsContentViewController::showPlayButton() {
    // Undone by prepareForReuse, so the button has to be requested again for each item that needs
    // it.
    playButton_->setHidden(false);
}

void QVFeedNewsContentViewController::showChatButton() {
    showChatButtonAnimated(true);
}

// Only web pages and the blank page: a server's address could name any scheme.
void QVFeedNewsContentViewController::reloadWebViewWithURL(const platform::OptionalURL& url) {
    // A refused address opens nothing, so no load result would follow to end the loader; it is
    // hidden here instead.
    if (!url || !QVWebViewContainerView::allowsByDefault(*url)) {
        hideLoader();
        return;
    }
    webViewContainer()->openURL(*url);
}

void QVFeedNewsContentViewController::showWebViewAnimated(bool animated) {
    webViewContainer()->setHidden(false);
    // Moving to the bottom page is what puts the container in place, through
    // twoPageViewBottomViewWillAppear.
    twoPageView_->showBottomViewAnimated(animated);
}

bool QVFeedNewsContentViewController::isShowingWebView() const {
    // False before the view is loaded; any page other than the top one counts as the web page.
    return twoPageView_ && twoPageView_->currentPage() != QVTwoPageView::kTopPage;
}

void QVFeedNewsContentViewController::twoPageViewTopViewWillAppear(QVTwoPageView&) {
    setScrollsToTop(true);
}

void QVFeedNewsContentViewController::twoPageViewTopViewDidAppear(QVTwoPageView&) {
    view()->endEditing();
    if (auto events = newsOutput()) events->didTriggerPreviewDidAppearEvent();
    // The container leaves the screen but the member keeps it, so an article already loaded is
    // still there when the user goes back down.
    if (webViewContainer_) webViewContainer_->removeFromSuperview();
    twoPageView_->setBottomView(webViewPlaceholderView_);
    setScrollsToTop(true);
}

void QVFeedNewsContentViewController::twoPageViewBottomViewWillAppear(QVTwoPageView&) {
    // Swaps the placeholder for the web container just before the page comes into view; if the
    // container is already there, nothing is touched.
    if (twoPageView_->bottomView() != webViewContainer()) {
        webViewPlaceholderView_->removeFromSuperview();
        twoPageView_->setBottomView(webViewContainer());
    }
}

void QVFeedNewsContentViewController::twoPageViewBottomViewDidAppear(QVTwoPageView&) {
    if (auto events = newsOutput()) events->didTriggerWebViewDidAppearEvent();
    // Scroll-to-top passes to the web view only now, once the page has fully arrived, while the
    // table gets it back as soon as its page starts to appear.
    setScrollsToTop(false);
}

std::optional<bool> QVFeedNewsContentViewController::webViewShouldHandleRequestWithNavigationType(
    const platform::WebViewRequest& request, platform::WebViewNavigationType type) {
    // Only tapped links are taken over: the output gets the URL and false stops the load in this
    // web view. For other navigation, such as the article's own load, nullopt leaves the decision
    // to the container.
    if (type != platform::WebViewNavigationType::LinkActivated) return std::nullopt;
    if (auto events = newsOutput()) events->didRequestURL(request.url);
    return false;
}

// The chat button gives way while the container's toolbar is visible and comes back when the
// toolbar hides.
void QVFeedNewsContentViewController::webViewContainerWillShowTollbarView(QVWebViewContainerView&) {
    hideChatButtonAnimated(true);
}

void QVFeedNewsContentViewController::webViewContainerWillHideTollbarView(QVWebViewContainerView&) {
    showChatButtonAnimated(true);
}

// Load results are passed on as they are; hiding the loader or showing an error is left to the
// output.
void QVFeedNewsContentViewController::webViewContainerDidFinishLoadingSource(
    QVWebViewContainerView&) {
    if (auto events = newsOutput()) events->didFinishLoadWebView();
}

void QVFeedNewsContentViewController::webViewContainerDidFailLoadingSourceWithError(
    QVWebViewContainerView&, const QVError& error) {
    if (auto events = newsOutput()) events->didFailLoadWebViewWithError(error);
}

void QVFeedNewsContentViewController::playButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (auto events = newsOutput()) events->didTriggerPlayButton();
}
