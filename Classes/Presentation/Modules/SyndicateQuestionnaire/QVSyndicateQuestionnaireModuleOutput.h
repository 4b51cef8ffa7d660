#pragma once

#include "Platform/Navigation/ModuleOutput.h"

// Told when the member has sent the syndicate questionnaire.
class QVSyndicateQuestionnaireModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleSyndicateQuestionnaireDidFinishWithSuccess() = 0;
};
