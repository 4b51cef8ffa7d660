/*
 * Accepts business info only when the job title and company are non-empty and a country is set.
 */
#include "Classes/BusinessLogic/Services/Validators/QVBusinessInfoValidator.h"

#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

std::optional<QVError>
QVBusinessInfoValidator::validateBusinessInfo(const QVBusinessInfo& businessInfo) const {
    if (!platform::isNilOrEmpty(businessInfo.jobTitle) &&
        !platform::isNilOrEmpty(businessInfo.company) && businessInfo.country) {
        return std::nullopt;
    }
    // One error covers every case, so the caller cannot tell from it which field was missing.
    return QVError{QVBusinessInfoValidatorErrorDomain,
                   -1,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString("Missing info")}}};
}
