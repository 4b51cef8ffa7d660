/*
 * Splits a profile update between the mapping, which carries the text fields, and a body block,
 * which carries the picture. imageData has no entry in the mapping, so the picture does not show
 * up among the fields.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Profile/QVUpdateProfileRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Net/MultipartForm.h"

const ObjectMapping& QVUpdateProfileRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    using P = QVUpdateProfileRequestParameters;
    // Keys and members differ in more than case: biography goes out as "summary" and companyName
    // as "firm".
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("first_name", &P::firstName),
        plain("last_name", &P::lastName),
        plain("investor_type", &P::investorTypeCode),
        plain("investor_level", &P::investorLevelCode),
        plain("professional_headline", &P::professionalHeadline),
        plain("summary", &P::biography),
        plain("country", &P::countryCode),
        plain("firm", &P::companyName),
    });
    return mapping;
}

QVRequestParameters::BodyConstructionBlock
QVUpdateProfileRequestParameters::bodyConstructionBlock() const {
    // Copies the image bytes, so later changes to this object do not reach a block already made.
    return [imageData = imageData](platform::MultipartForm& formData) {
        if (imageData) formData.appendData("avatar", *imageData, "image.png", "image/png");
    };
}
