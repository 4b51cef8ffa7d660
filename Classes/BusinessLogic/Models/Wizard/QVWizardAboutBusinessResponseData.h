#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// The business step's answer, copied into the session's member.
class QVWizardAboutBusinessResponseData : public QVBaseObject {
public:
    std::optional<std::string> jobTitle;
    std::optional<std::string> firmName;
    std::optional<std::string> firmUniqueID;
    std::optional<std::string> countryCode;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
