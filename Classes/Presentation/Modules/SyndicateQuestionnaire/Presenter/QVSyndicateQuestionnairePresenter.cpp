/*
 * Steers the questionnaire by judging the navigations the view reports. The ready event sets the
 * screen up and loads the first page; a failure shows an alert whose retry runs that same load.
 * handleRequest returns true when it has taken a navigation over, by closing the module or by
 * loading the page again with the session, and false when the navigation may go on as it is.
 */
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Presenter/QVSyndicateQuestionnairePresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Interactor/QVSyndicateQuestionnaireInteractorInput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/QVSyndicateQuestionnaireModuleOutput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Router/QVSyndicateQuestionnaireRouterInput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewInput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/WebViewRequest.h"

void QVSyndicateQuestionnairePresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type becomes null here, and the finish is then reported to nobody.
    moduleOutput = std::dynamic_pointer_cast<QVSyndicateQuestionnaireModuleOutput>(output);
}

void QVSyndicateQuestionnairePresenter::didTriggerViewReadyEvent() {
    if (auto screen = view.lock()) screen->setupInitialState();
    loadQuestionnaire();
}

void QVSyndicateQuestionnairePresenter::loadQuestionnaire() {
    auto screen = view.lock();
    if (!screen) return;
    if (auto request = QVRequired(*this, interactor, "interactor").questionnaireRequest()) {
        screen->loadRequest(*request);
        return;
    }
    // A missing request takes the same way as a failed load, so the member gets the same retry and
    // close.
    didFailToLoadWithError(QVError{
        "QVSyndicateQuestionnaireErrorDomain",
        0,
        {{kQVLocalizedDescriptionKey, QVLocalizedString("The questionnaire is not available.")}}});
}

bool QVSyndicateQuestionnairePresenter::handleRequest(const platform::WebViewRequest& request) {
    // Tested before the paths, so that a page of another site ending in /syndicates can't close
    // the module, nor one with the sign-in path sign the member out.
    if (!QVRequired(*this, interactor, "interactor").isOnWebSite(request.url)) return false;
    const std::string path = request.url.path();
    // The suffix starts with a slash and must end the path: /mobile/syndicates matches,
    // /syndicates/5 and /mysyndicates don't.
    if (path.ends_with(kFinishedPathSuffix)) {
        // Closing is requested before the output is told, so the output's reaction comes after the
        // router's call.
        QVRequired(*this, router, "router").closeModule();
        if (auto output = moduleOutput.lock())
            output->moduleSyndicateQuestionnaireDidFinishWithSuccess();
        return true;
    }
    if (path.ends_with(kLoginPathSuffix)) {
        QVRequired(*this, router, "router").closeModule();
        interactor->logout();
        return true;
    }
    // A link followed inside the site comes without the member's session: it is loaded again
    // with it, as the questionnaire's first page was.
    if (!request.headers.empty()) return false;
    auto withSession = interactor->requestWithURL(request.url);
    auto screen = view.lock();
    // With no headers to add, loading again would only repeat the same bare request and could go
    // round endlessly, so the navigation is left to run.
    if (!withSession || withSession->headers.empty() || !screen) return false;
    screen->loadRequest(*withSession);
    return true;
}

// A page that does not load would leave the member before a spinner with no way on: show the
// error with a retry of the questionnaire and a way out.
void QVSyndicateQuestionnairePresenter::didFailToLoadWithError(const QVError& error) {
    auto screen = view.lock();
    if (!screen) return;
    // The alert's closures hold the presenter weakly: an open alert doesn't keep it alive, and its
    // buttons do nothing once it is gone.
    std::weak_ptr<QVSyndicateQuestionnairePresenter> weak = weak_from_this();
    const std::string message = error.localizedDescription().empty()
                                    ? QVLocalizedString("The questionnaire could not be loaded.")
                                    : error.localizedDescription();
    screen->showLoadErrorWithMessage(
        message,
        [weak] {
            if (auto self = weak.lock()) self->loadQuestionnaire();
        },
        [weak] {
            if (auto self = weak.lock()) QVRequired(*self, self->router, "router").closeModule();
        });
}
