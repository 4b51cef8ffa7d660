#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>
#include <string>

// Whether a text the member typed is acceptable; the error's description is for the member.
class QVTextValidating {
public:
    virtual ~QVTextValidating() = default;

    virtual std::optional<QVError> validateText(const std::optional<std::string>& text) const = 0;
};
