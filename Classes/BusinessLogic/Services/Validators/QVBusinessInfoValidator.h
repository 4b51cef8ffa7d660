#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVBusinessInfoValidating.h"

inline constexpr const char* QVBusinessInfoValidatorErrorDomain =
    "com.quovana.businessinfovalidator";

// Job title, company and country are all needed.
class QVBusinessInfoValidator final : public QVBusinessInfoValidating {
public:
    std::optional<QVError> validateBusinessInfo(const QVBusinessInfo& businessInfo) const override;
};
