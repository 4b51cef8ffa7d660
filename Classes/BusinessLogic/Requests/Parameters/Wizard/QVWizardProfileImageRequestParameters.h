#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

// The picture step's upload: the biography as a form field and the picture as the part
// "profilePicture".
class QVWizardProfileImageRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> biography;
    // The PNG encoding of the picked picture; without it the step goes out without a part.
    std::optional<std::string> imageData;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
    BodyConstructionBlock bodyConstructionBlock() const override;
};
