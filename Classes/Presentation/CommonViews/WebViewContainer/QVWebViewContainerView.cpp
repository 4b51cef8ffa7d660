/*
 * Wraps a web view with a toolbar, a loader and a placeholder, and acts as the web view's
 * navigation and UI delegate. Each navigation put to it is allowed or cancelled by the decision
 * method, which asks the owner's delegate first and falls back on allowsByDefault. A finished or
 * failed load is reported to the delegate and then refreshes the toolbar from the web view's
 * history. The toolbar's hidden flag is the state that layoutSubviews reads to divide the height
 * between toolbar and page. The loader and placeholder are left to the owner, since the load
 * callbacks do not touch them.
 */
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIScrollView+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerDelegate.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewRequest.h"

namespace {
constexpr int64_t kWebViewContainerCancelledCode = -999;
} // namespace

std::shared_ptr<QVWebViewContainerView>
QVWebViewContainerView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVWebViewContainerView>();
    view->setFrame(frame);
    view->placeholderView_ = QVPlaceholderView::create(
        std::nullopt, QVLocalizedString("Something went wrong"), std::nullopt, nullptr);
    view->placeholderView_->setHidden(true);

    view->webView_ = std::make_shared<platform::WebView>();
    view->webView_->setAllowsBackForwardNavigationGestures(true);
    // Both delegates need a shared pointer to the view, so they are set here after make_shared and
    // not in a constructor.
    view->webView_->setNavigationDelegate(
        std::static_pointer_cast<platform::WebViewNavigationDelegate>(view));
    view->webView_->setUIDelegate(std::static_pointer_cast<platform::WebViewUIDelegate>(view));
    view->webView_->setBackgroundColor(platform::Color::clearColor());

    view->loaderView_ =
        std::make_shared<KVBLoaderView>(platform::Rect{0, 0, kLoaderSize, kLoaderSize});

    view->toolbarView_ = std::make_shared<platform::View>(platform::Rect{0, 0, 0, kToolbarHeight});
    view->toolbarView_->setBackgroundColor(ApplicationColors::qv_whiteTwoColor());
    view->toolbarView_->setHidden(true);
    // Builds one square toolbar button. The same image is set for three states so that a press
    // does not change it, and its name is also passed to addTarget with the action.
    const auto makeButton = [&view](const char* imageName,
                                    void (QVWebViewContainerView::*action)(
                                        const std::shared_ptr<platform::Control>&)) {
        auto button = std::make_shared<platform::Button>(
            platform::Button::Type::Custom, platform::Rect{0, 0, kToolbarHeight, kToolbarHeight});
        auto image = platform::Image::imageNamed(imageName);
        for (auto state : {platform::ControlState::Normal, platform::ControlState::Highlighted,
                           platform::ControlState::Selected})
            button->setImage(image, state);
        button->addTarget(view, imageName, action, platform::ControlEvents::TouchUpInside);
        view->toolbarView_->addSubview(button);
        return button;
    };
    view->backButton_ =
        makeButton("iconNavWebBack", &QVWebViewContainerView::toolbarBackButtonPressed);
    view->forwardButton_ =
        makeButton("iconNavWebForward", &QVWebViewContainerView::toolbarForwardButtonPressed);

    // Later subviews lie above earlier ones, so the placeholder, added last, covers the page, the
    // toolbar and the loader when shown.
    view->addSubview(view->webView_);
    view->addSubview(view->toolbarView_);
    view->addSubview(view->loaderView_);
    view->addSubview(view->placeholderView_);
    return view;
}

QVWebViewContainerView::~QVWebViewContainerView() {
    // The loader is null in a view that was not made with create().
    if (loaderView_) loaderView_->stopAnimating();
}

bool QVWebViewContainerView::scrollsToTop() const {
    return webView_->scrollView()->scrollsToTop();
}

void QVWebViewContainerView::setScrollsToTop(bool scrolls) {
    webView_->scrollView()->setScrollsToTop(scrolls);
}

void QVWebViewContainerView::openURL(const platform::URL& url) {
    loadRequest(platform::WebViewRequest{url, {}});
}

void QVWebViewContainerView::loadRequest(const platform::WebViewRequest& request) {
    webView_->loadRequest(request);
}

void QVWebViewContainerView::reset() {
    // Stopped first, so that a load still running cannot replace the blank page.
    webView_->stopLoading();
    webView_->loadHTMLStringBaseURL("", std::nullopt);
}

// Hides the page through its alpha, so it keeps its frame and can go on loading underneath. The
// owner must call hideLoader() to bring the page back; a finished or failed load does not do it.
void QVWebViewContainerView::showLoader() {
    webView_->setAlpha(0);
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
}

void QVWebViewContainerView::hideLoader() {
    webView_->setAlpha(1);
    loaderView_->setAlpha(0);
    loaderView_->stopAnimating();
}

void QVWebViewContainerView::showPlaceholder() {
    placeholderView_->setHidden(false);
}

void QVWebViewContainerView::hidePlaceholder() {
    placeholderView_->setHidden(true);
}

void QVWebViewContainerView::setContentInsetTop(double contentInsetTop) {
    Frame::setContentInsetTop(*webView_->scrollView(), contentInsetTop);
}

void QVWebViewContainerView::setContentInsetBottom(double contentInsetBottom) {
    // The placeholder's bottom margin is read back from this inset at the next layoutSubviews.
    Frame::setContentInsetBottom(*webView_->scrollView(), contentInsetBottom);
}

void QVWebViewContainerView::layoutSubviews() {
    platform::View::layoutSubviews();
    const double width = Frame::width(*this);
    const double height = Frame::height(*this);
    Frame::setLeft(*toolbarView_, 0);
    Frame::setRightForFixedLeft(*toolbarView_, width);
    // The toolbar is placed first because the page's height is taken from its top. In a view 480
    // high, a hidden toolbar sits at 480, just below the edge, and the page gets all 480; a shown
    // one starts at 436 and the page ends there.
    if (toolbarView_->isHidden())
        Frame::setTop(*toolbarView_, height);
    else
        Frame::setBottomForFixedHeight(*toolbarView_, height);
    const double toolbarWidth = Frame::width(*toolbarView_);
    // The buttons are centred in the left and right halves: at 80 and 240 for a width of 320.
    backButton_->setCenter({toolbarWidth * 0.25, kToolbarHeight / 2});
    forwardButton_->setCenter({toolbarWidth * 0.75, kToolbarHeight / 2});
    webView_->setFrame({0, 0, width, Frame::top(*toolbarView_)});
    loaderView_->setCenter({width / 2, height / 2});
    Frame::setMargins(*placeholderView_,
                      {0, 0, Frame::contentInsetBottom(*webView_->scrollView()), 0});
}

void QVWebViewContainerView::showToolBarAnimated(bool animated) {
    // The flag blocks showing only; a toolbar already visible can still be hidden. Returning when
    // it is visible keeps the delegate from hearing of the same change twice.
    if (shouldNotShowNavigationToolbar || !toolbarView_->isHidden()) return;
    if (auto observer = delegate.lock()) observer->webViewContainerWillShowTollbarView(*this);
    // The flag must change before the layout, which reads it. Running the pending layout inside
    // the animation is what makes the new frames animate.
    toolbarView_->setHidden(false);
    setNeedsLayout();
    if (animated)
        platform::View::animate(kShowToolbarDuration, [this] { layoutIfNeeded(); });
    else
        layoutIfNeeded();
}

void QVWebViewContainerView::hideToolbarAnimated(bool animated) {
    if (toolbarView_->isHidden()) return;
    if (auto observer = delegate.lock()) observer->webViewContainerWillHideTollbarView(*this);
    // The toolbar disappears at once; the animation covers the page growing into its space.
    toolbarView_->setHidden(true);
    setNeedsLayout();
    if (animated)
        platform::View::animate(kHideToolbarDuration, [this] { layoutIfNeeded(); });
    else
        layoutIfNeeded();
}

void QVWebViewContainerView::updateToolbarView() {
    backButton_->setEnabled(webView_->canGoBack());
    forwardButton_->setEnabled(webView_->canGoForward());
    // Back history alone decides visibility, so returning to the first page hides the toolbar even
    // if there is a page to go forward to.
    if (webView_->canGoBack())
        showToolBarAnimated(true);
    else
        hideToolbarAnimated(true);
}

void QVWebViewContainerView::toolbarBackButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Checked again because the button's enabled state dates from the last updateToolbarView() and
    // the history may have changed since.
    if (webView_->canGoBack()) webView_->goBack();
}

void QVWebViewContainerView::toolbarForwardButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (webView_->canGoForward()) webView_->goForward();
}

bool QVWebViewContainerView::allowsByDefault(const platform::URL& url) {
    const std::string_view scheme = url.scheme();
    // The blank page is matched by its whole address, so other pages of the about scheme are not
    // let in.
    return scheme == "http" || scheme == "https" || url.absoluteString() == "about:blank";
}

void QVWebViewContainerView::webViewDecidePolicyForNavigationActionDecisionHandler(
    const std::shared_ptr<platform::WebView>&,
    const platform::WebViewNavigationAction& navigationAction,
    const DecisionHandler& decisionHandler) {
    const platform::URL& url = navigationAction.request.url;
    // Mail links are settled before the delegate is asked, and the web view itself never loads
    // them. Each path through this method calls the decision handler exactly once, as the web view
    // expects.
    if (url.scheme() == "mailto") {
        // Only the member's own tap may start the mail composer, never a page by itself.
        if (navigationAction.navigationType == platform::WebViewNavigationType::LinkActivated)
            platform::Application::shared()->openURL(url);
        decisionHandler(platform::WebViewNavigationActionPolicy::Cancel);
        return;
    }
    std::optional<bool> allowed;
    if (auto observer = delegate.lock())
        allowed = observer->webViewShouldHandleRequestWithNavigationType(
            navigationAction.request, navigationAction.navigationType);
    // An empty answer differs from false. With no delegate, or one that returns nothing, an https
    // page is allowed and an ftp one cancelled; a delegate's false stops the https page and its
    // true lets the ftp one load.
    if (!allowed) allowed = allowsByDefault(url);
    decisionHandler(*allowed ? platform::WebViewNavigationActionPolicy::Allow
                             : platform::WebViewNavigationActionPolicy::Cancel);
}

void QVWebViewContainerView::webViewDidFinishNavigation(
    const std::shared_ptr<platform::WebView>&,
    const std::shared_ptr<platform::WebViewNavigation>&) {
    // The delegate goes first, so a change it makes to shouldNotShowNavigationToolbar here already
    // counts in the toolbar update.
    if (auto observer = delegate.lock()) observer->webViewContainerDidFinishLoadingSource(*this);
    updateToolbarView();
}

void QVWebViewContainerView::didFail(const QVError& error) {
    // A cancelled load, such as one replaced by a newer one, is not reported as a failure and
    // leaves the toolbar as it is.
    if (error.code == kWebViewContainerCancelledCode) return;
    if (auto observer = delegate.lock())
        observer->webViewContainerDidFailLoadingSourceWithError(*this, error);
    updateToolbarView();
}

void QVWebViewContainerView::webViewDidFailProvisionalNavigationWithError(
    const std::shared_ptr<platform::WebView>&, const std::shared_ptr<platform::WebViewNavigation>&,
    const QVError& error) {
    didFail(error);
}

void QVWebViewContainerView::webViewDidFailNavigationWithError(
    const std::shared_ptr<platform::WebView>&, const std::shared_ptr<platform::WebViewNavigation>&,
    const QVError& error) {
    didFail(error);
}

std::shared_ptr<platform::WebView>
QVWebViewContainerView::webViewCreateWebViewWithConfigurationForNavigationActionWindowFeatures(
    const std::shared_ptr<platform::WebView>& webView,
    const platform::WebViewNavigationAction& navigationAction) {
    // A link meant for a new window has no target frame, so it is loaded in the existing web view
    // instead. Returning null tells the web view that no new window is made.
    if (!navigationAction.targetFrame || !navigationAction.targetFrame->mainFrame)
        webView->loadRequest(navigationAction.request);
    return nullptr;
}
