/*
 * Lets the opener of the questionnaire configure it, without arguments.
 */
#pragma once

#include "Platform/Navigation/ModuleInput.h"

class QVSyndicateQuestionnaireModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
};
