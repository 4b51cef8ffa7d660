/*
 * The study details a student gives in the wizard, each optional on its own.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVStudentInfoRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> schoolName;
    std::optional<std::string> degree;
    // The field of study.
    std::optional<std::string> field;
    // Held as text, so a year such as 2015 is set as "2015" and not as a number.
    std::optional<std::string> graduationYear;
    std::optional<std::string> countryCode;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
