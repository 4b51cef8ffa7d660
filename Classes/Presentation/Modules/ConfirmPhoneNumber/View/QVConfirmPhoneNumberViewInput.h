/*
 * Commands from the presenter to the confirm screen; setupInitialState comes first, since the
 * others work on subviews it creates.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <string>

class QVConfirmPhoneNumberViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void hideKeyboard() = 0;
    virtual void setPhoneNumber(const std::string& phoneNumber) = 0;
};
