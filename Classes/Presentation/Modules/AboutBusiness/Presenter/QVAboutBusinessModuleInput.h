#pragma once

#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"

// The about-your-business step starts from an empty form.
class QVAboutBusinessModuleInput : public QVSignupSkipModuleInput {
public:
    virtual void configureModule() = 0;
};
