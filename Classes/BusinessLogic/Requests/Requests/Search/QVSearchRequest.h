#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Search/QVSearchRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSearchRequest final : public QVRequestRow<QVSearchRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "search/"};
    using Parameters = QVSearchRequestParameters;
};
