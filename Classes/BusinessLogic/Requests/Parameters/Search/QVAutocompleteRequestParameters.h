#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

// The typed text of a suggestions or catalogue look-up.
class QVAutocompleteRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> query;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
