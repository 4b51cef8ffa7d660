/*
 * Interface for checking business info: no value means it is acceptable, an error says otherwise.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>

class QVBusinessInfo;

class QVBusinessInfoValidating {
public:
    virtual ~QVBusinessInfoValidating() = default;

    virtual std::optional<QVError>
    validateBusinessInfo(const QVBusinessInfo& businessInfo) const = 0;
};
