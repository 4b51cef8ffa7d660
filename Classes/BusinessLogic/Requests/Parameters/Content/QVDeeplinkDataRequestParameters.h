/*
 * Carries the one value a deep link look-up sends; with slug unset the dictionary has no entries.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVDeeplinkDataRequestParameters final : public QVBaseRequestParameters {
public:
    // The slug or link to resolve.
    std::optional<std::string> slug;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
