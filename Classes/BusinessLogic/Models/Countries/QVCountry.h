#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// A country; `uniqueID` holds its two-letter region code.
class QVCountry : public QVModel<QVCountry, QVBaseObject> {
public:
    std::optional<std::string> name;

    static const ObjectMapping& objectMapping();
};
