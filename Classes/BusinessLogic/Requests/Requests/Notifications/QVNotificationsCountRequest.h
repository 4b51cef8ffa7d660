#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVNotificationsCountRequest final : public QVRequestRow<QVNotificationsCountRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET,
                                                 "notifications/count/?filter=LIST"};
};
