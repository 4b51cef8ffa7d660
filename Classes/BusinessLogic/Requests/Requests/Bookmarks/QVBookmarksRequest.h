#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Bookmarks/QVBookmarksRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVBookmarksRequest final : public QVRequestRow<QVBookmarksRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "bookmarks/"};
    using Parameters = QVBookmarksRequestParameters;
};
