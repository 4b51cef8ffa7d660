/*
 * Fetches two counters in one GET, so a caller needs no separate calls: the integers under
 * "messages" and "notifications" of the same answer.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVUnreadNotificationsCountRequest final
    : public QVRequestRow<QVUnreadNotificationsCountRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "data/unread-count/"};
    using Answer =
        QVAnswers<QVValueAnswer<int64_t, "messages">, QVValueAnswer<int64_t, "notifications">>;
};
