/*
 * Carries the level picked in the wizard as an id, not as display text; left unset, it adds no
 * entry.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVInvestorLevelRequestParameters final : public QVBaseRequestParameters {
public:
    // The chosen investor level's unique id.
    std::optional<std::string> level;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
