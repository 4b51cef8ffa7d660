/*
 * Carries the investor type picked in the wizard; left unset, it adds no entry to the dictionary.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVWizardInvestorTypeRequestParameters final : public QVBaseRequestParameters {
public:
    // The chosen investor type's code.
    std::optional<std::string> investorTypeCode;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
