#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An ordered list in the object cache: `uniqueID` is the list identifier and `identifiers` the
// cache keys of its members, in order. The members are stored on their own keys. A list appended
// to since it was last written whole names how many chunks (lists of the keys appended) follow.
class QVObjectsList : public QVModel<QVObjectsList, QVBaseObject> {
public:
    std::optional<std::vector<std::string>> identifiers;
    std::optional<int64_t> chunkCount;

    static const ObjectMapping& objectMapping();
};
