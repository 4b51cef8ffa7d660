/*
 * Asks for the notifications count with filter=LIST fixed in the path, so callers supply no
 * parameters and get the integer under "count".
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVNotificationsCountRequest final : public QVRequestRow<QVNotificationsCountRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET,
                                                 "notifications/count/?filter=LIST"};
    using Answer = QVValueAnswer<int64_t, "count">;
};
