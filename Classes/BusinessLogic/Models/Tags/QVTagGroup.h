#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTag;

// A titled group of interests in the catalogue.
class QVTagGroup : public QVBaseObject {
public:
    std::optional<std::string> title;
    std::optional<std::vector<std::shared_ptr<QVTag>>> tags;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
