/*
 * Runs a search with a GET. The "result" value goes through
 * QVFeedBlocksFactory::feedBlocksForStream, so callers receive what that factory builds and not
 * raw JSON, together with the integer under "from".
 */
#pragma once

#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVFactoryAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Search/QVSearchRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSearchRequest final : public QVRequestRow<QVSearchRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "search/"};
    using Parameters = QVSearchRequestParameters;
    using Answer = QVAnswers<QVFactoryAnswer<"result", &QVFeedBlocksFactory::feedBlocksForStream>,
                             QVValueAnswer<int64_t, "from">>;
};
