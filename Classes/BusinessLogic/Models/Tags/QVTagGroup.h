/*
 * Declares a model whose title and tag list are both optional, so an absent list can be told apart
 * from an empty one.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTag;

// A titled group of interests in the catalogue.
class QVTagGroup : public QVModel<QVTagGroup, QVBaseObject> {
public:
    std::optional<std::string> title;
    std::optional<std::vector<std::shared_ptr<QVTag>>> tags;

    static const ObjectMapping& objectMapping();
};
