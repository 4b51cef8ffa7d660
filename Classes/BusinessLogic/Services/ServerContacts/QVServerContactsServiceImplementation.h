/*
 * Declares the contacts service, which sends each fetch as its own request and adds no fields to
 * its base, together with the profile id its filter compares with. The answers reach the caller
 * through the completion given with the call.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsService.h"

// The profile the member reaches through the chats, left out of every contacts page.
inline constexpr const char* kQVConciergeProfileID = "prof_qvconcierge";

class QVServerContactsServiceImplementation final : public QVBaseService,
                                                    public QVServerContactsService {
public:
    void fetchServerContactsFromLimitCompletion(
        int64_t from, int64_t limit,
        QVCompletion<Contacts, std::shared_ptr<QVPaging>, std::optional<std::string>> completion)
        override;
    void fetchServerContactsWithQueryFromLimitCompletion(
        const std::string& query, int64_t from, int64_t limit,
        QVCompletion<Contacts, std::shared_ptr<QVPaging>> completion) override;
};
