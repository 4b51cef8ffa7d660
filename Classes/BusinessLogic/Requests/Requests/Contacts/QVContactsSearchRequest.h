/*
 * Searches the server's contacts and reads the matches and the paging from one answer.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsSearchRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVContactsSearchRequest final : public QVRequestRow<QVContactsSearchRequest> {
public:
    /* The matches map to the same model and the same "contacts" key as the plain contact list, so
       both kinds of result can be handled alike by the caller. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "contacts/search/"};
    using Parameters = QVContactsSearchRequestParameters;
    using Answer =
        QVAnswers<QVModelsAnswer<QVServerContact, "contacts">, QVModelAnswer<QVPaging, "">>;
};
