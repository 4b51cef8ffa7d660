/*
 * Accepts student info only when all its checks pass together, and answers any failure with the
 * same error.
 */
#include "Classes/BusinessLogic/Services/Validators/QVStudentInfoValidator.h"

#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

std::optional<QVError>
QVStudentInfoValidator::validateStudentInfo(const QVStudentInfo& studentInfo) const {
    // A missing year counts as length 0 and so fails. The length is in UTF-16 units and is all
    // that is checked of the year: "2024" gives 4 and passes, ten digits give 10 and fail.
    auto yearLength = platform::utf16Length(studentInfo.graduationYear.value_or(""));
    if (!platform::isNilOrEmpty(studentInfo.schoolName) &&
        !platform::isNilOrEmpty(studentInfo.degree) &&
        !platform::isNilOrEmpty(studentInfo.fieldOfStudy) && yearLength >= 1 && yearLength < 10 &&
        studentInfo.country) {
        return std::nullopt;
    }
    return QVError{QVStudentInfoValidatorErrorDomain,
                   -1,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString("Missing info")}}};
}
