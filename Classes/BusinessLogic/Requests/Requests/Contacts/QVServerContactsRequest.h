#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVServerContactsRequestParameter.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVServerContactsRequest final : public QVRequestRow<QVServerContactsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "contacts/"};
    using Parameters = QVServerContactsRequestParameter;
};
