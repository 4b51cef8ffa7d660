#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVTagsRequest final : public QVRequestRow<QVTagsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "catalogue/tags/"};
};
