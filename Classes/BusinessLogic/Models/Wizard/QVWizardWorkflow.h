#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// The sign-up wizard's position after a step. Both are step identifiers; `nextStep` is absent
// when no step follows.
class QVWizardWorkflow : public QVBaseObject {
public:
    std::optional<std::string> currentStep;
    std::optional<std::string> nextStep;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
