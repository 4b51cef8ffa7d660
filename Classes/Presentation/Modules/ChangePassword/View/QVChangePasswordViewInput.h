/*
 * Lets its caller drive the change-password screen: first setup, the change button's enabled state
 * and the loading display.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

class QVChangePasswordViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void setChangeButtonEnabled(bool enabled) = 0;
    virtual void showLoading() = 0;
    virtual void finishLoading() = 0;
};
