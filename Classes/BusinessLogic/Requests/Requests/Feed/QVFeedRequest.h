/*
 * Gets the feed and reads its blocks, a sequence number and a flag from one answer.
 */
#pragma once

#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVFactoryAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Feed/QVFeedRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVFeedRequest final : public QVRequestRow<QVFeedRequest> {
public:
    /* The blocks under "stream" are made by the factory, which decides their types; "seq_num" and
       "default" are plain values beside the stream, not part of a block. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "stream/summary/"};
    using Parameters = QVFeedRequestParameters;
    using Answer = QVAnswers<QVFactoryAnswer<"stream", &QVFeedBlocksFactory::feedBlocksForStream>,
                             QVValueAnswer<uint64_t, "seq_num">, QVValueAnswer<bool, "default">>;
};
