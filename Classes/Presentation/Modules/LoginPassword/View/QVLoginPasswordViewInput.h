/*
 * Commands for the password page's display. They touch views directly, so they may be sent only
 * after the page has reported that it is ready.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>

class QVEmailData;

/* Virtual inheritance keeps a single QVBaseViewInput in a controller that also receives it by
   another path. */
class QVLoginPasswordViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void showEmailData(const std::shared_ptr<QVEmailData>& emailData) = 0;
    virtual void showForgotPasswordPromt() = 0;
    virtual void startLoading() = 0;
    virtual void endLoading() = 0;
    virtual void enableLoginButton() = 0;
    virtual void disableLoginButton() = 0;
    virtual void hideKeyboard() = 0;
};
