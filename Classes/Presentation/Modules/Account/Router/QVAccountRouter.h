#pragma once

#include "Classes/Presentation/Modules/Account/Router/QVAccountRouterInput.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"

#include <string>
#include <vector>

// The Settings tab's ways out: landing after log out, the editing screens, the service's pages
// and the feedback mail. Main thread only.
class QVAccountRouter final : public QVBaseRouter, public QVAccountRouterInput {
public:
    static constexpr const char* QVAccountRouterShowLandingSegueIdentifier = "unwind_to_landing";
    static constexpr const char* QVAccountRouterShowWebViewSegueIdentifier = "show_webview_module";
    static constexpr const char* QVAccountRouterShowChangePasswordSegueIdentifier =
        "show_change_password_module";
    static constexpr const char* QVAccountRouterShowAttachPhoneNumberSegueIdentifier =
        "show_attach_phone_number_module";
    static constexpr const char* QVAccountRouterShowAccountEditSegueIdentifier =
        "show_account_edit";

    static std::string aboutURLString();
    static std::string termsOfServiceURLString();
    static std::string privacyPolicyURLString();
    // "mailto:" the support address with the subject and body as escaped query values, so no
    // text can add a header of its own.
    static std::string feedbackMailURLString(const std::string& subject, const std::string& body);

    static std::vector<QVRouteDestination> destinations();

    void showLanding() override;
    void showChangePassword() override;
    void openAttachPhoneNumberModule() override;
    void showAbout() override;
    void showTermsOfService() override;
    void showPrivacyPolicy() override;
    void showFeedbackFormWithSystemInfo(const std::string& systemInfo) override;
    void openAccountEditModuleForUser(const std::shared_ptr<QVUser>& user) override;

private:
    void showWebPage(const std::string& address, const std::string& title);
};
