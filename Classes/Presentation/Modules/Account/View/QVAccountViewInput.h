/*
 * Lists the commands the Settings screen accepts, with data passed in as arguments and nothing
 * returned to the caller.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <string>
#include <vector>

class QVUser;

/* The virtual base keeps a single QVBaseViewInput in a controller that inherits it by more than
   one virtual path. */
class QVAccountViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void displayObjects(const std::vector<std::shared_ptr<QVUser>>& objects) = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void showPhoneNumberChangeConfirmation() = 0;
};
