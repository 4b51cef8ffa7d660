#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>

class QVCountry;

// The about-your-business form; the country's unique id is sent as the country code.
class QVBusinessInfo : public QVModel<QVBusinessInfo, QVBaseObject> {
public:
    std::optional<std::string> jobTitle;
    std::optional<std::string> company;
    std::shared_ptr<QVCountry> country;

    static const ObjectMapping& objectMapping();
};
