/*
 * Turns each way out of landing into a segue performed from the screen behind transitionHandler.
 * Where the opened page has a module input, a callback passed along with the segue configures it.
 * The Google route is the one that checks first whether its segue exists, and otherwise goes to
 * the feed.
 */
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"

#include "Classes/Presentation/Modules/LoginEmail/Presenter/QVLoginEmailModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVLandingRouter::openFeedModuleAnimated(bool animated) {
    // The animation choice is made by segue identifier, not by a flag, so the storyboard needs
    // both: true picks "show_feed_main_animated", false "show_feed_main".
    QVModuleOpener::performSegue<QVTabBarModuleInput>(
        transitionHandler,
        animated ? QVLandingRouterShowFeedMainAnimatedSegueIdentifier
                 : QVLandingRouterShowFeedMainSegueIdentifier,
        [](const std::shared_ptr<QVTabBarModuleInput>& tabBar) { tabBar->configureModule(); });
}

void QVLandingRouter::openJoinWithEmailModule() {
    QVModuleOpener::performSegue<QVLoginEmailModuleInput>(
        transitionHandler, QVLandingRouterShowEmailLoginSegueIdentifier,
        [](const std::shared_ptr<QVLoginEmailModuleInput>& login) { login->configureModule(); });
}

// The member is signed in already; while the storyboard holds no wizard page for a member who came
// by Google, the wizard ends as it does for a step without a page: in the tab bar.
void QVLandingRouter::openJoinWithGoogleModule() {
    // Looking up a segue needs a live screen; with none left, the fallback to the feed is skipped
    // as well.
    auto handler = transitionHandler.lock();
    if (!handler) return;
    if (!QVModuleOpener::hasSegue(handler, QVLandingRouterShowGoogleLoginSegueIdentifier)) {
        openFeedModuleAnimated(true);
        return;
    }
    QVModuleOpener::performSegue(transitionHandler, QVLandingRouterShowGoogleLoginSegueIdentifier);
}

void QVLandingRouter::openExternalResourceURLTitle(const platform::URL& url,
                                                   const std::string& title) {
    // The callback copies url and title, so it does not depend on the caller's references
    // outliving this call.
    QVModuleOpener::performSegue<QVWebViewContentModuleInput>(
        transitionHandler, QVLandingRouterShowWebViewSegueIdentifier,
        [url, title](const std::shared_ptr<QVWebViewContentModuleInput>& page) {
            page->configureModuleWithSourceURLTitle(url, title);
        });
}

// Keep in step with the methods above: an identifier used there but left out here would be missed
// by whoever reads this list.
std::vector<QVRouteDestination> QVLandingRouter::destinations() {
    return {QVRouteDestination::bySegue(QVLandingRouterShowFeedMainSegueIdentifier),
            QVRouteDestination::bySegue(QVLandingRouterShowFeedMainAnimatedSegueIdentifier),
            QVRouteDestination::bySegue(QVLandingRouterShowEmailLoginSegueIdentifier),
            QVRouteDestination::bySegue(QVLandingRouterShowGoogleLoginSegueIdentifier),
            QVRouteDestination::bySegue(QVLandingRouterShowWebViewSegueIdentifier)};
}
