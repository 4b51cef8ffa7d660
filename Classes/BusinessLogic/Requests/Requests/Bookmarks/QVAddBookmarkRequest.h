/*
 * Posts a new bookmark to bookmarks/ and maps the bookmark info in the answer.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Bookmarks/QVAddBookmarkRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVAddBookmarkRequest final : public QVRequestRow<QVAddBookmarkRequest> {
public:
    /* The dotted key reaches into "obj" for its "bookmarkInfo"; QVMissingModel::None sets how an
       answer without it is treated. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "bookmarks/"};
    using Parameters = QVAddBookmarkRequestParameters;
    using Answer = QVModelAnswer<QVBookmarkInfo, "obj.bookmarkInfo", QVMissingModel::None>;
};
