#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>

class QVCountry;

// The about-your-school form; the country's unique id is sent as the country code.
class QVStudentInfo : public QVModel<QVStudentInfo, QVBaseObject> {
public:
    std::optional<std::string> schoolName;
    std::optional<std::string> degree;
    std::optional<std::string> fieldOfStudy;
    // The year as the member entered it.
    std::optional<std::string> graduationYear;
    std::shared_ptr<QVCountry> country;

    static const ObjectMapping& objectMapping();
};
