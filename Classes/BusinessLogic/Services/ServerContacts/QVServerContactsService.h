#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVPaging;
class QVServerContact;

// The member's contacts as the server keeps them, page by page: all of them, or those that match
// a search text. The concierge never appears here; the member reaches it through the chats.
class QVServerContactsService {
public:
    using Contacts = std::vector<std::shared_ptr<QVServerContact>>;

    virtual ~QVServerContactsService() = default;

    // The contacts, the paging of the answer and the text offered for inviting a contact.
    virtual void fetchServerContactsFromLimitCompletion(
        int64_t from, int64_t limit,
        QVCompletion<Contacts, std::shared_ptr<QVPaging>, std::optional<std::string>>
            completion) = 0;
    virtual void fetchServerContactsWithQueryFromLimitCompletion(
        const std::string& query, int64_t from, int64_t limit,
        QVCompletion<Contacts, std::shared_ptr<QVPaging>> completion) = 0;
};
