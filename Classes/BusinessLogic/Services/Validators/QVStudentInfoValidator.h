#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVStudentInfoValidating.h"

inline constexpr const char* QVStudentInfoValidatorErrorDomain = "com.quovana.studentinfovalidator";

// School, degree, field of study, a graduation year of one to nine characters and a country.
class QVStudentInfoValidator final : public QVStudentInfoValidating {
public:
    std::optional<QVError> validateStudentInfo(const QVStudentInfo& studentInfo) const override;
};
