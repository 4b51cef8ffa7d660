#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"

// Runs of letters, digits and the address characters "!#$%&'*+/=?^_`{|}~-" joined by single
// dots, "@", then dot-separated labels of letters and digits with inner hyphens.
class QVEmailValidator final : public QVRegexValidator {
public:
    static constexpr const char* kPattern =
        "^[A-Za-z0-9!#$%&'*+\\/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+\\/=?^_`{|}~-]+)*[@](?:[A-Za-"
        "z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?\\.)+[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?$";

    QVEmailValidator() { regex = kPattern; }
};
