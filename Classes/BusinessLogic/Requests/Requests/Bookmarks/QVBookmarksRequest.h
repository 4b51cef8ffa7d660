/*
 * Gets the member's bookmarks and reads the filters, the items and the paging from a single
 * answer.
 */
#pragma once

#include "Classes/BusinessLogic/Factories/QVBookmarksFactory.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVFactoryAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Bookmarks/QVBookmarksRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVBookmarksRequest final : public QVRequestRow<QVBookmarksRequest> {
public:
    /* The path is the one used for adding a bookmark, so only GET tells the two apart. "items"
       goes through the factory, which decides what feed objects come out, while filters and paging
       map to fixed models. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "bookmarks/"};
    using Parameters = QVBookmarksRequestParameters;
    using Answer = QVAnswers<QVModelsAnswer<QVBookmarkType, "filters">,
                             QVFactoryAnswer<"items", &QVBookmarksFactory::feedObjectsForItems>,
                             QVModelAnswer<QVPaging, "">>;
};
