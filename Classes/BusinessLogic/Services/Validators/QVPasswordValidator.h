#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"

// Eight or more letters, digits or "!@#$%^&*()_-".
class QVPasswordValidator final : public QVRegexValidator {
public:
    static constexpr const char* kPattern = "[A-Za-z0-9!@#$%^&*()_\\-]{8,}";

    QVPasswordValidator() { regex = kPattern; }
};
