#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Bookmarks/QVAddBookmarkRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVAddBookmarkRequest final : public QVRequestRow<QVAddBookmarkRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "bookmarks/"};
    using Parameters = QVAddBookmarkRequestParameters;
};
