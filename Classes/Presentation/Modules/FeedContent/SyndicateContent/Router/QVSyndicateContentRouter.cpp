/*
 * Opens document addresses in the in-app browser through a segue, after checking that they are web
 * addresses. Other addresses are ignored without a message.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouter.h"

#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Foundation/StringUtils.h"

bool QVSyndicateContentRouter::isWebPageURL(const platform::URL& url) {
    const auto scheme = platform::lowercaseString(std::string(url.scheme()));
    return (scheme == "http" || scheme == "https") && !url.host().empty();
}

void QVSyndicateContentRouter::showWebViewWithURL(const platform::URL& url) {
    if (!isWebPageURL(url)) return;
    QVModuleOpener::performSegue<QVWebViewContentModuleInput>(
        transitionHandler(), QVSyndicateContentRouterShowWebViewSegueIdentifier,
        [url](const std::shared_ptr<QVWebViewContentModuleInput>& page) {
            // The host serves as the page title; the check above guarantees it is not empty.
            page->configureModuleWithSourceURLTitle(url, std::string(url.host()));
        });
}

std::vector<QVRouteDestination> QVSyndicateContentRouter::destinations() {
    std::vector<QVRouteDestination> all;
    // Must name the same segue that showWebViewWithURL performs.
    all.push_back(QVRouteDestination::bySegue(QVSyndicateContentRouterShowWebViewSegueIdentifier));
    return all;
}
