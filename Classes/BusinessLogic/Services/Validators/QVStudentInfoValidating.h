/*
 * Interface for checking student info: no value means acceptable, otherwise an error is returned.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>

class QVStudentInfo;

class QVStudentInfoValidating {
public:
    virtual ~QVStudentInfoValidating() = default;

    virtual std::optional<QVError> validateStudentInfo(const QVStudentInfo& studentInfo) const = 0;
};
