/*
 * Gets the contacts the server holds, with the paging and an invitation text from the same answer.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVServerContactsRequestParameter.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVServerContactsRequest final : public QVRequestRow<QVServerContactsRequest> {
public:
    /* The path is shared with the upload, which uses POST. The "invite_text" is optional and sits
       beside the list rather than in each contact, so it is read once for an answer. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "contacts/"};
    using Parameters = QVServerContactsRequestParameter;
    using Answer =
        QVAnswers<QVModelsAnswer<QVServerContact, "contacts">, QVModelAnswer<QVPaging, "">,
                  QVValueAnswer<std::optional<std::string>, "invite_text">>;
};
