/*
 * Gets one ranking by the id in the path and maps it to QVRanking; note that the server's path
 * says ranking-lists where the type says ranking.
 */
#pragma once

#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVRankingRequest final : public QVRequestRow<QVRankingRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "ranking-lists/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVRanking>;
};
