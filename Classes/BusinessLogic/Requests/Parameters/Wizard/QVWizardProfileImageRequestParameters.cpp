/*
 * Sends the biography through the mapping and the picture through a body block, so either can be
 * present without the other.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardProfileImageRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Net/MultipartForm.h"

const ObjectMapping& QVWizardProfileImageRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The biography is "miniBio" here but "summary" in the profile update.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("miniBio", &QVWizardProfileImageRequestParameters::biography),
    });
    return mapping;
}

QVRequestParameters::BodyConstructionBlock
QVWizardProfileImageRequestParameters::bodyConstructionBlock() const {
    // The block owns a copy of the image, so it does not depend on this object still being alive.
    return [imageData = imageData](platform::MultipartForm& formData) {
        if (imageData) formData.appendData("profilePicture", *imageData, "image.png", "image/png");
    };
}
