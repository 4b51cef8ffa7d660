#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVBusinessInfoRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> jobTitle;
    std::optional<std::string> company;
    // The chosen country's unique id.
    std::optional<std::string> countryCode;
    // "in_transition" or "retired"; none when neither is chosen.
    std::optional<std::string> type;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
