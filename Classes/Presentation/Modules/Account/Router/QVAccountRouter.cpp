/*
 * Carries out the account screen's ways out, mostly as segues performed on the transition handler.
 * Where the destination needs input, a callback configures its module input; the type given to
 * performSegue decides which interface the callback receives. The three web pages share one segue
 * and differ only in address and title. Feedback leaves the app through a mailto address instead.
 */
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouter.h"

#include "Classes/Core/Requests/QVWebConfig.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditModuleInput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberModuleInput.h"
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/URL.h"

// Only the path is fixed here; QVWebConfig makes the page address from it, and showWebPage parses
// the result.
std::string QVAccountRouter::aboutURLString() {
    return QVWebConfig::pageURLString("/mobile/popup/about/");
}

std::string QVAccountRouter::termsOfServiceURLString() {
    return QVWebConfig::pageURLString("/mobile/popup/terms/");
}

std::string QVAccountRouter::privacyPolicyURLString() {
    return QVWebConfig::pageURLString("/mobile/popup/privacy/");
}

// The "?" opens the query and the "&" separates its fields, so subject and body are escaped one by
// one before joining. Escaping the finished string would also change these separators.
std::string QVAccountRouter::feedbackMailURLString(const std::string& subject,
                                                   const std::string& body) {
    return "mailto:" + QVBuildSettings::supportEmail() +
           "?subject=" + platform::URL::percentEncodeQueryValue(subject) +
           "&body=" + platform::URL::percentEncodeQueryValue(body);
}

// The landing module is reset as part of the transition, so it does not come back in the state it
// was left in.
void QVAccountRouter::showLanding() {
    QVModuleOpener::performSegue<QVLandingModuleInput>(
        transitionHandler(), QVAccountRouterShowLandingSegueIdentifier,
        [](const std::shared_ptr<QVLandingModuleInput>& landing) {
            landing->resetToInitialState();
        });
}

// Performed without a module type or callback, so the destination gets no input from here.
void QVAccountRouter::showChangePassword() {
    QVModuleOpener::performSegue(transitionHandler(),
                                 QVAccountRouterShowChangePasswordSegueIdentifier);
}

void QVAccountRouter::openAttachPhoneNumberModule() {
    QVModuleOpener::performSegue<QVAttachPhoneNumberModuleInput>(
        transitionHandler(), QVAccountRouterShowAttachPhoneNumberSegueIdentifier,
        [](const std::shared_ptr<QVAttachPhoneNumberModuleInput>& attach) {
            attach->configureModule();
        });
}

// An address that does not parse opens nothing and reports nothing.
void QVAccountRouter::showWebPage(const std::string& address, const std::string& title) {
    auto url = platform::URL::parse(address);
    if (!url) return;
    QVModuleOpener::performSegue<QVWebViewContentModuleInput>(
        transitionHandler(), QVAccountRouterShowWebViewSegueIdentifier,
        [page = *url, title](const std::shared_ptr<QVWebViewContentModuleInput>& web) {
            web->configureModuleWithSourceURLTitle(page, title);
        });
}

void QVAccountRouter::showAbout() {
    showWebPage(aboutURLString(), QVLocalizedString("About"));
}

void QVAccountRouter::showTermsOfService() {
    showWebPage(termsOfServiceURLString(), QVLocalizedString("Terms of use"));
}

void QVAccountRouter::showPrivacyPolicy() {
    showWebPage(privacyPolicyURLString(), QVLocalizedString("Privacy Policy"));
}

// The system info becomes the mail's body and the localized text its subject. If the address does
// not parse, no mail is opened.
void QVAccountRouter::showFeedbackFormWithSystemInfo(const std::string& systemInfo) {
    auto url = platform::URL::parse(
        feedbackMailURLString(QVLocalizedString("iOS App Feedback"), systemInfo));
    if (url) platform::Application::shared()->openURL(*url);
}

// The callback holds its own shared pointer, so the member lives at least until the editor has
// been configured.
void QVAccountRouter::openAccountEditModuleForUser(const std::shared_ptr<QVUser>& user) {
    QVModuleOpener::performSegue<QVAccountEditModuleInput>(
        transitionHandler(), QVAccountRouterShowAccountEditSegueIdentifier,
        [user](const std::shared_ptr<QVAccountEditModuleInput>& editor) {
            editor->configureModuleWithUser(user);
        });
}

// Lists the segues used in this router. A new segue identifier has to be added here too, or the
// list will lack it; the feedback mail is not a segue and so is not in it.
std::vector<QVRouteDestination> QVAccountRouter::destinations() {
    std::vector<QVRouteDestination> all;
    for (const char* segue :
         {QVAccountRouterShowLandingSegueIdentifier, QVAccountRouterShowWebViewSegueIdentifier,
          QVAccountRouterShowChangePasswordSegueIdentifier,
          QVAccountRouterShowAttachPhoneNumberSegueIdentifier,
          QVAccountRouterShowAccountEditSegueIdentifier})
        all.push_back(QVRouteDestination::bySegue(segue));
    return all;
}
