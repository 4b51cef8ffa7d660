/*
 * Asks for the notifications count without the filter that QVNotificationsCountRequest adds, and
 * reads the integer under "count".
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVTotalNotificationsCountRequest final
    : public QVRequestRow<QVTotalNotificationsCountRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "notifications/count/"};
    using Answer = QVValueAnswer<int64_t, "count">;
};
