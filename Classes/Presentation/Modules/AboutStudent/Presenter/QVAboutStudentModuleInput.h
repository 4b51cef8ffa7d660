#pragma once

#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"

// The wizard's school page: its step comes with updateStep.
class QVAboutStudentModuleInput : public QVSignupSkipModuleInput {
public:
    virtual void configureModule() = 0;
};
