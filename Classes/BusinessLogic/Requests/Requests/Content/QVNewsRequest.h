/*
 * Gets one news item by the id in the path and maps it to QVNews, with the model answer's default
 * key since none is given.
 */
#pragma once

#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVNewsRequest final : public QVRequestRow<QVNewsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "news/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVNews>;
};
