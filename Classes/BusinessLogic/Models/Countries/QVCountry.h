#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// A country; `uniqueID` holds its two-letter region code.
class QVCountry : public QVBaseObject {
public:
    std::optional<std::string> name;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
