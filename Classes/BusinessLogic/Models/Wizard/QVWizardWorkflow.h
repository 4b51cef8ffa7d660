#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// The sign-up wizard's position after a step. Both are step identifiers; `nextStep` is absent
// when no step follows.
class QVWizardWorkflow : public QVModel<QVWizardWorkflow, QVBaseObject> {
public:
    std::optional<std::string> currentStep;
    std::optional<std::string> nextStep;

    static const ObjectMapping& objectMapping();
};
