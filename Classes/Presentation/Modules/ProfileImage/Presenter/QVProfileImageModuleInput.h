#pragma once

#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"

// The wizard's picture page: its step comes with updateStep.
class QVProfileImageModuleInput : public QVSignupSkipModuleInput {
public:
    virtual void configureModule() = 0;
};
