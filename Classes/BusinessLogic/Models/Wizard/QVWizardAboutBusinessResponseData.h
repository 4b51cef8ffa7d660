/*
 * Declares the business step's answer as four optional strings, so an absent value can be told
 * apart from empty text.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// The business step's answer, copied into the session's member.
class QVWizardAboutBusinessResponseData
    : public QVModel<QVWizardAboutBusinessResponseData, QVBaseObject> {
public:
    std::optional<std::string> jobTitle;
    std::optional<std::string> firmName;
    // Filled from "firmId".
    std::optional<std::string> firmUniqueID;
    std::optional<std::string> countryCode;

    static const ObjectMapping& objectMapping();
};
