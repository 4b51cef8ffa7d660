#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVUnreadNotificationsCountRequest final
    : public QVRequestRow<QVUnreadNotificationsCountRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "data/unread-count/"};
};
