#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

// The profile's upload: the changed fields as form fields and a newly picked picture as the
// part "avatar".
class QVUpdateProfileRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> investorTypeCode;
    std::optional<std::string> investorLevelCode;
    std::optional<std::string> professionalHeadline;
    std::optional<std::string> biography;
    std::optional<std::string> countryCode;
    std::optional<std::string> companyName;
    // The PNG encoding of a newly picked picture; none keeps the current one.
    std::optional<std::string> imageData;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
    BodyConstructionBlock bodyConstructionBlock() const override;
};
