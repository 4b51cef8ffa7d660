/*
 * Shows the questionnaire in a web view container and passes its events to the output. loadView
 * creates the container, and viewDidLoad reports readiness as its last step, so the load that the
 * output sends back finds everything in place. Navigations are offered to the output before the
 * container's own rule applies. The loader goes up with each loadRequest and comes down when the
 * container reports success or failure.
 */
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"

#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/WebViewRequest.h"

#include <algorithm>

void QVSyndicateQuestionnaireViewController::loadView() {
    QVBaseViewController::loadView();
    webViewContainer = QVWebViewContainerView::create(view()->bounds());
    // shared_from_this needs a controller already owned by a shared pointer, so it can't be made
    // on the stack.
    webViewContainer->delegate =
        std::static_pointer_cast<QVSyndicateQuestionnaireViewController>(shared_from_this());
    webViewContainer->shouldNotShowNavigationToolbar = true;
    view()->addSubview(webViewContainer);
}

void QVSyndicateQuestionnaireViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    navigationItem()->setTitle(QVLocalizedString("Questionnaire"));
    auto self =
        std::static_pointer_cast<QVSyndicateQuestionnaireViewController>(shared_from_this());
    auto cancel = platform::Image::imageNamed("iconTopCancel");
    // Template rendering draws the icon in the bar's tint colour. A missing image is passed on as
    // null.
    if (cancel)
        cancel = cancel->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        cancel, platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(
            self, &QVSyndicateQuestionnaireViewController::closeButtonPressed)));
    // Comes last because the presenter answers within this call, setting up the screen and
    // requesting the first page.
    if (output) output->didTriggerViewReadyEvent();
}

void QVSyndicateQuestionnaireViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // The page starts under the bar: its heading and its links stay in sight.
    const auto size = view()->bounds().size;
    const double top = topLayoutGuide().length;
    // In a view 800 high with a top guide of 88, the container starts at 88 and is 712 high. The
    // lower limit of 0 avoids a negative height when the view is shorter than the guide.
    webViewContainer->setFrame({0, top, size.width, std::max(0.0, size.height - top)});
}

void QVSyndicateQuestionnaireViewController::loadRequest(const platform::WebViewRequest& request) {
    // Reloads with the session come through here too, so they show the loader again.
    webViewContainer->showLoader();
    webViewContainer->loadRequest(request);
}

// Both closures are called without a test for empty, so the caller has to pass both. They are
// moved into the alert's actions and run only when their button is chosen.
void QVSyndicateQuestionnaireViewController::showLoadErrorWithMessage(const std::string& message,
                                                                      std::function<void()> retry,
                                                                      std::function<void()> close) {
    auto alert = platform::AlertController::alertControllerWithTitle(
        std::nullopt, message, platform::AlertControllerStyle::Alert);
    alert->addAction(platform::AlertAction::actionWithTitle(
        QVLocalizedString("Retry"), platform::AlertActionStyle::Default,
        [retry = std::move(retry)](const auto&) { retry(); }));
    alert->addAction(platform::AlertAction::actionWithTitle(
        QVLocalizedString("Close"), platform::AlertActionStyle::Cancel,
        [close = std::move(close)](const auto&) { close(); }));
    presentViewController(alert, true);
}

// Answers false when the output has taken the navigation over, which keeps the web view from
// following it as well. True is never returned, so the module doesn't force a navigation past the
// container's rule.
std::optional<bool>
QVSyndicateQuestionnaireViewController::webViewShouldHandleRequestWithNavigationType(
    const platform::WebViewRequest& request, platform::WebViewNavigationType) {
    // A navigation the module did not take over is left to the container's own rule.
    if (output && output->handleRequest(request)) return false;
    return std::nullopt;
}

void QVSyndicateQuestionnaireViewController::webViewContainerDidFinishLoadingSource(
    QVWebViewContainerView& container) {
    container.hideLoader();
}

void QVSyndicateQuestionnaireViewController::webViewContainerDidFailLoadingSourceWithError(
    QVWebViewContainerView& container, const QVError& error) {
    // Hidden before the error is passed on, so that this call can't take down the loader of a load
    // started in response.
    container.hideLoader();
    if (output) output->didFailToLoadWithError(error);
}

void QVSyndicateQuestionnaireViewController::closeButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    // Sent before the page starts to close. This way out goes past the output, so the module's
    // finish is not reported.
    if (analyticsOutput) analyticsOutput->sendLeaveScreenAction();
    closeCurrentModule(true);
}
