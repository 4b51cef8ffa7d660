#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// One firm suggestion of the firm catalogue; `uniqueID` holds the firm's id.
class QVFirmAutocompleteObject : public QVModel<QVFirmAutocompleteObject, QVBaseObject> {
public:
    std::optional<std::string> name;

    static const ObjectMapping& objectMapping();
};
