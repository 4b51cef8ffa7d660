/*
 * Declares the picture step's answer, in which the text and the picture address can each be absent
 * independently.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The picture step's answer, copied into the session's member.
class QVWizardBiographyResponseData : public QVModel<QVWizardBiographyResponseData, QVBaseObject> {
public:
    std::optional<std::string> biography;
    // Filled from "profilePicture".
    platform::OptionalURL imageURL;

    static const ObjectMapping& objectMapping();
};
