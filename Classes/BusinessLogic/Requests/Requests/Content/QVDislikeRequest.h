/*
 * Posts a dislike for one object; the path carries everything, so there are no parameters, and
 * only the status is read back.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the object's unique id.
class QVDislikeRequest final : public QVRequestRow<QVDislikeRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "data/%@/dislike/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
