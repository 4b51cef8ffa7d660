/*
 * Opens the firm's source page in the in-app web view and lists the segue this needs as a
 * destination. An address is first checked for scheme and host, and one that fails is dropped
 * silently.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"

#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Foundation/StringUtils.h"

bool QVFirmContentRouter::isWebPageURL(const platform::URL& url) {
    // Lowercasing lets "HTTPS" match; "https:" without a host is still refused.
    const auto scheme = platform::lowercaseString(std::string(url.scheme()));
    return (scheme == "http" || scheme == "https") && !url.host().empty();
}

void QVFirmContentRouter::showWebViewWithSourceURL(const platform::URL& url) {
    if (!isWebPageURL(url)) return;
    QVModuleOpener::performSegue<QVWebViewContentModuleInput>(
        transitionHandler(), QVFirmContentRouterShowWebviewSegueIdentifier,
        [url](const std::shared_ptr<QVWebViewContentModuleInput>& page) {
            // The address is captured by value, so the callback doesn't depend on the caller's
            // reference; its host becomes the title.
            page->configureModuleWithSourceURLTitle(url, std::string(url.host()));
        });
}

std::vector<QVRouteDestination> QVFirmContentRouter::destinations() {
    std::vector<QVRouteDestination> all;
    all.push_back(QVRouteDestination::bySegue(QVFirmContentRouterShowWebviewSegueIdentifier));
    return all;
}
