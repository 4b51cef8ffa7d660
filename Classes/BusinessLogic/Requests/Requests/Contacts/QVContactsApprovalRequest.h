/*
 * Asks for approval to use contacts and reads two optional strings from the answer.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsApprovalRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVContactsApprovalRequest final : public QVRequestRow<QVContactsApprovalRequest> {
public:
    /* Both dotted keys reach into the same "approval" object: {"approval": {"approvalId": "a",
       "fileHash": "b"}} gives "a" and "b", in that order of declaration. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "contacts/request-approval/"};
    using Parameters = QVContactsApprovalRequestParameters;
    using Answer = QVAnswers<QVValueAnswer<std::optional<std::string>, "approval.approvalId">,
                             QVValueAnswer<std::optional<std::string>, "approval.fileHash">>;
};
