/*
 * Carries the profile image step's commands to its screen: the picture and biography to show,
 * whether the next step is open or loading, and the dismissal of an error.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <string>

namespace platform {
class Image;
}

class QVProfileImageViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void setProfileImage(const platform::Image& image) = 0;
    virtual void setBiography(const std::string& biography) = 0;
    virtual void setNextStepEnabled(bool enabled) = 0;
    virtual void showNextStepLoading() = 0;
    virtual void finishNextStepLoading() = 0;
    virtual void dismissError() = 0;
};
