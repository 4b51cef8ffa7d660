#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVReadAllNotificationsRequest final : public QVRequestRow<QVReadAllNotificationsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT, "notifications/"};
};
