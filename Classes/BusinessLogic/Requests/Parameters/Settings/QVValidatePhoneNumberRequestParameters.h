/*
 * Carries the number a validation request sends; no code that checks its form runs here, so
 * callers set it already formatted.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVValidatePhoneNumberRequestParameters final : public QVBaseRequestParameters {
public:
    // In E.164 form.
    std::optional<std::string> phoneNumber;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
