#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsSearchRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVContactsSearchRequest final : public QVRequestRow<QVContactsSearchRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "contacts/search/"};
    using Parameters = QVContactsSearchRequestParameters;
};
