#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>
#include <vector>

// An ordered list in the object cache: `uniqueID` is the list identifier and `identifiers` the
// cache keys of its members, in order. The members are stored on their own keys.
class QVObjectsList : public QVModel<QVObjectsList, QVBaseObject> {
public:
    std::optional<std::vector<std::string>> identifiers;

    static const ObjectMapping& objectMapping();
};
