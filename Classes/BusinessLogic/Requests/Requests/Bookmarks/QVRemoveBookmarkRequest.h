#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the bookmark id of the item's QVBookmarkInfo, not the item's own id.
class QVRemoveBookmarkRequest final : public QVRequestRow<QVRemoveBookmarkRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::DELETE, "bookmarks/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
