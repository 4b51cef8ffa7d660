/*
 * The account screen's own exits. Routes the presenter also uses, such as showPreferences and
 * showFeedObject, come from the base interface, which is inherited virtually so that
 * implementations can share one copy.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

#include <memory>
#include <string>

class QVUser;

class QVAccountRouterInput : public virtual QVBaseRouterInput {
public:
    virtual void showLanding() = 0;
    virtual void showChangePassword() = 0;
    virtual void openAttachPhoneNumberModule() = 0;
    virtual void showAbout() = 0;
    virtual void showTermsOfService() = 0;
    virtual void showPrivacyPolicy() = 0;
    virtual void showFeedbackFormWithSystemInfo(const std::string& systemInfo) = 0;
    virtual void openAccountEditModuleForUser(const std::shared_ptr<QVUser>& user) = 0;
};
