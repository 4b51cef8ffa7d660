/*
 * Turns the account screen's events into interactor requests, router transitions and analytics
 * taps, and puts the answers back on the view. The member is fetched at each appearance and kept
 * in user, which the firm, profile and interests handlers read later. The view is weak and is
 * locked before each use, analytics is optional, and the interactor and router are required.
 * Logging out shows the loading state first, and both of its answers take it down again.
 */
#include "Classes/Presentation/Modules/Account/Presenter/QVAccountPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Account/Interactor/QVAccountInteractorInput.h"
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouterInput.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewInput.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"

QVAccountRouterInput& QVAccountPresenter::currentRouter() {
    return QVRequired(*this, router, "router");
}

// Analytics may be missing, and a tap is then dropped without affecting the navigation. Rows that
// stand for no object leave the id at its empty default.
void QVAccountPresenter::sendTap(const std::string& title, const std::string& objectID) {
    if (analyticsOutput)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(title, objectID);
}

void QVAccountPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
}

// Fetching at each appearance rather than once lets edits made on another screen show up on
// return.
void QVAccountPresenter::didTriggerViewAppearEvent() {
    QVRequired(*this, interactor, "interactor").fetchUser();
}

// The id passed in is not read; the firm comes from the stored member's own company fields.
void QVAccountPresenter::didRequestFirmWithUniqueID(const std::optional<std::string>&) {
    // A company the server names without its firm has no page to open.
    if (!user || !user->companyUniqueID || user->companyUniqueID->empty()) return;
    auto firm = std::make_shared<QVFirm>();
    firm->uniqueID = user->companyUniqueID;
    firm->name = user->companyName;
    // The firm's reference is a plain feed object: the router makes the firm page's object of it.
    currentRouter().showFeedObject(firm->compactObject());
    // The id can be dereferenced here because the check at the top has returned for a missing or
    // empty one.
    sendTap(firm->type.value_or(""), *firm->uniqueID);
}

// The stored member is handed over as it is, so it is null if no fetch has succeeded yet.
void QVAccountPresenter::didSelectEditProfile() {
    currentRouter().openAccountEditModuleForUser(user);
    sendTap("edit profile");
}

void QVAccountPresenter::didSelectManageInterests() {
    currentRouter().showManageInterestsForUser(user);
    sendTap("manage interests");
}

void QVAccountPresenter::didSelectPreferences() {
    currentRouter().showPreferences();
    sendTap("preferences");
}

void QVAccountPresenter::didSelectChangePassword() {
    currentRouter().showChangePassword();
    sendTap("change password");
}

void QVAccountPresenter::didSelectAttachPhoneNumber() {
    currentRouter().openAttachPhoneNumberModule();
    sendTap("attach phone number");
}

// Only asks for confirmation; no transition starts from here.
void QVAccountPresenter::didSelectChangePhoneNumber() {
    if (auto shown = view.lock()) shown->showPhoneNumberChangeConfirmation();
    sendTap("change phone number");
}

void QVAccountPresenter::didSelectAbout() {
    currentRouter().showAbout();
    sendTap("about");
}

void QVAccountPresenter::didSelectTermsOfService() {
    currentRouter().showTermsOfService();
    sendTap("terms of services");
}

void QVAccountPresenter::didSelectPrivacyPolicy() {
    currentRouter().showPrivacyPolicy();
    sendTap("privacy policy");
}

// The mail form is requested first and the logs are sent after it, whether or not the mail could
// be opened.
void QVAccountPresenter::didSelectFeedback() {
    auto& work = QVRequired(*this, interactor, "interactor");
    currentRouter().showFeedbackFormWithSystemInfo(work.fetchSystemInfo());
    sendTap("feedback");
    work.sendLogs();
}

void QVAccountPresenter::didSelectLogout() {
    // Loading has to be shown before the request: if logout finished at once, showing it
    // afterwards would leave it on screen.
    if (auto shown = view.lock()) shown->showLoading();
    QVRequired(*this, interactor, "interactor").logout();
    sendTap("logout");
}

void QVAccountPresenter::didTriggerSwipeUpEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeUpActionWithPageIndex(0);
}

void QVAccountPresenter::didTriggerSwipeDownEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeDownActionWithPageIndex(0);
}

std::optional<std::string> QVAccountPresenter::formattedPhoneNumber(const std::string& number) {
    return QVRequired(*this, interactor, "interactor").formattedPhoneNumber(number);
}

// The member is stored before the view check, so the handlers have it even when no view is there
// to draw it.
void QVAccountPresenter::didFetchUser(const std::shared_ptr<QVUser>& fetched) {
    user = fetched;
    auto shown = view.lock();
    if (!shown) return;
    // The view takes a list, and this screen's list holds just the one member.
    shown->displayObjects({fetched});
    shown->setAppVersion(QVRequired(*this, interactor, "interactor").fetchAppVersion());
}

// A failed fetch leaves the stored member and the displayed rows as they were.
void QVAccountPresenter::didFailToFetchUserWithError(const QVError&) {}

// The way to landing does not depend on the view lock, so a vanished view skips only the hiding of
// the loading state.
void QVAccountPresenter::didCompleteLogout() {
    if (auto shown = view.lock()) shown->hideLoading();
    currentRouter().showLanding();
}

// The member stays on this screen; the loading state is taken down before the alert so that the
// two do not overlap.
void QVAccountPresenter::didFailLogoutWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->hideLoading();
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
}
