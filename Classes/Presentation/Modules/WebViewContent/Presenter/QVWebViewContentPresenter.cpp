/*
 * Keeps one address and a title, and steers the page through loading, success, failure and retry.
 * The configure calls only store values, so they belong before the view reports ready, which shows
 * the title and starts the load. Every load, first or repeated, passes through loadSource and its
 * address check. The view is held weakly, and events that arrive after it has gone do nothing.
 */
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentPresenter.h"

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewInput.h"
#include "Platform/Foundation/StringUtils.h"

namespace {

// The platform's code for an address of a scheme it does not load.
constexpr int64_t kWebPageUnsupportedURLCode = -1002;

} // namespace

// The scheme is lowercased first, so "HTTPS" passes as "https" does. A "file" address fails, and
// so does an "http" one without a host.
bool QVWebViewContentPresenter::isWebAddress(const platform::URL& url) {
    const auto scheme = platform::lowercaseString(url.scheme());
    return (scheme == "http" || scheme == "https") && !url.host().empty();
}

void QVWebViewContentPresenter::configureModuleWithSourceURL(const platform::URL& url) {
    sourceURL = url;
    // The host stands in as the title until the page reports its own; an address without a host
    // leaves it empty.
    title = std::string(url.host());
}

void QVWebViewContentPresenter::configureModuleWithSourceURLTitle(const platform::URL& url,
                                                                  const std::string& pageTitle) {
    sourceURL = url;
    title = pageTitle;
}

void QVWebViewContentPresenter::loadSource() {
    auto screen = pageView();
    if (!screen) return;
    // The check runs again on each retry, so an unsupported address shows the same error until
    // another one is configured.
    if (!sourceURL || !isWebAddress(*sourceURL)) {
        screen->hideLoader();
        // The view gets this block and also owns the presenter, so a strong capture could keep
        // both alive in a circle.
        std::weak_ptr<QVWebViewContentPresenter> weak =
            std::static_pointer_cast<QVWebViewContentPresenter>(shared_from_this());
        screen->showConnectionErrorWithRetryBlock(
            QVError("NSURLErrorDomain", kWebPageUnsupportedURLCode,
                    {{"NSLocalizedDescription", "unsupported URL"}}),
            [weak] {
                if (auto self = weak.lock()) self->loadSource();
            });
        return;
    }
    screen->showLoader();
    screen->openURL(*sourceURL);
}

void QVWebViewContentPresenter::didTriggerViewReadyEvent() {
    auto screen = pageView();
    if (!screen) return;
    screen->setupInitialState();
    // The title goes up before the load starts, so the bar is not blank while the page loads.
    screen->showTitle(title);
    loadSource();
}

void QVWebViewContentPresenter::didTriggerRetryEvent() {
    loadSource();
}

void QVWebViewContentPresenter::didFinishLoadWebView() {
    if (auto screen = pageView()) screen->hideLoader();
}

// The page's own title says more than an address's host (a bare "127.0.0.1" over a document).
void QVWebViewContentPresenter::didReceivePageTitle(const std::string& pageTitle) {
    // An untitled page keeps the configured title or host.
    if (pageTitle.empty()) return;
    if (auto screen = pageView()) screen->showTitle(pageTitle);
}

void QVWebViewContentPresenter::didFailLoadWebViewWithError(const QVError& error) {
    auto screen = pageView();
    if (!screen) return;
    // The loader is removed before the error appears, as a failed load sends no finish event to do
    // it.
    screen->hideLoader();
    std::weak_ptr<QVWebViewContentPresenter> weak =
        std::static_pointer_cast<QVWebViewContentPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlock(error, [weak] {
        if (auto self = weak.lock()) self->loadSource();
    });
}

void QVWebViewContentPresenter::didRequestOpenInSafari() {
    // The address handed on is the configured one, not a page reached later by following links,
    // and it must pass the same check as a load.
    if (sourceURL && isWebAddress(*sourceURL)) requiredRouter().openExternalURL(*sourceURL);
}
