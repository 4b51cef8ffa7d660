/*
 * Declares one object with three roles: it is configured as a module, receives the view's events
 * and receives the interactor's answers. The base classes keep these roles apart, so each
 * collaborator sees only its own part.
 */
#pragma once

#include "Classes/Presentation/Modules/Account/Interactor/QVAccountInteractorOutput.h"
#include "Classes/Presentation/Modules/Account/Presenter/QVAccountModuleInput.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewOutput.h"

#include <memory>

class QVAccountInteractorInput;
class QVAccountRouterInput;
class QVAccountViewInput;
class QVAnalyticsModuleInput;
class QVUser;

// The Settings tab: the session's member at every appearance, the rows' ways out, feedback with
// a log upload, and log out back to landing. Main thread only.
class QVAccountPresenter final : public QVAccountModuleInput,
                                 public QVAccountViewOutput,
                                 public QVAccountInteractorOutput {
public:
    // Weak, because the view is given this presenter as its output; lock it and check for null
    // before each use.
    std::weak_ptr<QVAccountViewInput> view;
    std::shared_ptr<QVAccountInteractorInput> interactor;
    std::shared_ptr<QVAccountRouterInput> router;
    // Optional, unlike the interactor and router: each use checks it first.
    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;
    // The last member fetched, null until a fetch succeeds. A later failure does not clear it.
    std::shared_ptr<QVUser> user;

    void configureModule() override {}

    void didTriggerViewReadyEvent() override;
    void didTriggerViewAppearEvent() override;
    // Does nothing; the next appearance of the view fetches again.
    void didRequestRetry() override {}
    void didRequestFirmWithUniqueID(const std::optional<std::string>& uniqueID) override;
    void didSelectEditProfile() override;
    void didSelectManageInterests() override;
    void didSelectPreferences() override;
    void didSelectChangePassword() override;
    void didSelectAttachPhoneNumber() override;
    void didSelectChangePhoneNumber() override;
    void didSelectAbout() override;
    void didSelectTermsOfService() override;
    void didSelectPrivacyPolicy() override;
    void didSelectFeedback() override;
    void didSelectLogout() override;
    void didTriggerSwipeUpEvent() override;
    void didTriggerSwipeDownEvent() override;
    std::optional<std::string> formattedPhoneNumber(const std::string& number) override;

    void didFetchUser(const std::shared_ptr<QVUser>& fetched) override;
    void didFailToFetchUserWithError(const QVError& error) override;
    void didCompleteLogout() override;
    void didFailLogoutWithError(const QVError& error) override;

private:
    // The default id serves the rows that name no object, which is how most handlers call it.
    void sendTap(const std::string& title, const std::string& objectID = {});
    // Gives the router as a reference through QVRequired, so handlers need no null check of their
    // own.
    QVAccountRouterInput& currentRouter();
};
