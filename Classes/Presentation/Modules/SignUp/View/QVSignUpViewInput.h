/*
 * Commands a presenter can give the sign-up screen: set itself up, show or end loading, and switch
 * its sign-up button.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

class QVSignUpViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void startLoading() = 0;
    virtual void endLoading() = 0;
    virtual void enableSignupButton() = 0;
    virtual void disableSignupButton() = 0;
};
