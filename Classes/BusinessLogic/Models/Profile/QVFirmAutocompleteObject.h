#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// One firm suggestion of the firm catalogue; `uniqueID` holds the firm's id.
class QVFirmAutocompleteObject : public QVBaseObject {
public:
    std::optional<std::string> name;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
