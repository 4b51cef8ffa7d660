#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <vector>

class QVTagGroup;

// The interest tags of the catalogue, grouped as the server sends them. A tag that appears in
// several groups, or in several fetches of one service, is one shared object, so a selection on
// it shows everywhere.
class QVTagsService {
public:
    using TagGroups = std::vector<std::shared_ptr<QVTagGroup>>;

    virtual ~QVTagsService() = default;

    virtual void fetchTagGroupsWithCompletion(QVCompletion<TagGroups> completion) = 0;
};
