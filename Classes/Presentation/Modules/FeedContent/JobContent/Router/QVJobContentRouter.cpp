/*
 * Opens the pages that the job page leads to. A firm is reduced to a compact reference and opened
 * through the base router, while a web address is handed to the web page's module during a segue.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryService.h"

void QVJobContentRouter::showFirm(const std::shared_ptr<QVFirm>& firm) {
    // A null firm gives a null reference, which the next check stops before the factory is asked
    // about it.
    auto reference = firm ? firm->compactObject() : nullptr;
    if (!reference || !pageModulesFactory ||
        !pageModulesFactory->canBuildModuleForObject(reference))
        return;
    showContentWithObjectAtIndexWithType(reference, 0, 0);
}

void QVJobContentRouter::showWebViewWithURL(const platform::URL& url) {
    // The block copies the address, so it does not depend on the caller's reference still being
    // alive when it runs.
    QVModuleOpener::performSegue<QVWebViewContentModuleInput>(
        transitionHandler(), kShowWebViewSegueIdentifier,
        [url](const std::shared_ptr<QVWebViewContentModuleInput>& page) {
            page->configureModuleWithSourceURL(url);
        });
}

std::vector<QVRouteDestination> QVJobContentRouter::destinations() {
    std::vector<QVRouteDestination> ways;
    ways.push_back(QVRouteDestination::bySegue(kShowWebViewSegueIdentifier));
    return ways;
}
