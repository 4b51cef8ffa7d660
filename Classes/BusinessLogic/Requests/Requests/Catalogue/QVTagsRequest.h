/*
 * Gets the tag catalogue without parameters; each entry under "tags" maps to a group, not to a
 * single tag.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVTagsRequest final : public QVRequestRow<QVTagsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "catalogue/tags/"};
    using Answer = QVModelsAnswer<QVTagGroup, "tags">;
};
