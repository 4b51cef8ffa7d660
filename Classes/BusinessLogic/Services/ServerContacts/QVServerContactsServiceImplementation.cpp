/*
 * Fetches the member's contacts page by page, all of them or those that match a query, and cleans
 * every page before the caller gets it. Both fetches take the same path: a new request is filled
 * with the parameters, and its answer either passes the error on with empty results or goes
 * through the shared filter. Nothing is kept here between calls.
 */
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsSearchRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVServerContactsRequest.h"

#include <algorithm>

namespace {

// A page can come out shorter than the limit: 20 contacts with the concierge among them leave 19.
// The paging is passed on as the server sent it, so the length of a page does not tell whether
// more follow.
QVServerContactsService::Contacts
serverContactsWithoutConcierge(QVServerContactsService::Contacts contacts) {
    std::erase_if(contacts, [](const auto& contact) {
        // The null test comes first because the id is read through the pointer.
        return !contact || contact->profileID == kQVConciergeProfileID;
    });
    return contacts;
}

} // namespace

void QVServerContactsServiceImplementation::fetchServerContactsFromLimitCompletion(
    int64_t from, int64_t limit,
    QVCompletion<Contacts, std::shared_ptr<QVPaging>, std::optional<std::string>> completion) {
    request<QVServerContactsRequest>()->perform(
        [&](QVServerContactsRequestParameter& parameters) {
            // The arguments are captured by reference, so this block has to run before the method
            // returns.
            parameters.from = from;
            parameters.limit = limit;
            parameters.testData = "false";
        },
        [done = std::move(completion).block()](Contacts contacts, std::shared_ptr<QVPaging> paging,
                                               std::optional<std::string> inviteText,
                                               std::optional<QVError> error) {
            if (error) {
                done({}, nullptr, std::nullopt, std::move(error));
                return;
            }
            done(serverContactsWithoutConcierge(std::move(contacts)), std::move(paging),
                 std::move(inviteText), std::nullopt);
        });
}

void QVServerContactsServiceImplementation::fetchServerContactsWithQueryFromLimitCompletion(
    const std::string& query, int64_t from, int64_t limit,
    QVCompletion<Contacts, std::shared_ptr<QVPaging>> completion) {
    request<QVContactsSearchRequest>()->perform(
        [&](QVContactsSearchRequestParameters& parameters) {
            parameters.query = query;
            parameters.from = from;
            parameters.limit = limit;
        },
        [done = std::move(completion).block()](Contacts contacts, std::shared_ptr<QVPaging> paging,
                                               std::optional<QVError> error) {
            if (error) {
                done({}, nullptr, std::move(error));
                return;
            }
            done(serverContactsWithoutConcierge(std::move(contacts)), std::move(paging),
                 std::nullopt);
        });
}
