/*
 * Checks the contact list and contact search of the server contacts service through real requests
 * to a loopback server. A test routes a page built by serverContactsPage, records the completion
 * in a ServiceOutcome, waits for it and then compares contacts, paging and request parameters.
 * Both calls drop the concierge from the contacts while the paging keeps the numbers the server
 * sent.
 */
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsServiceImplementation.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using ContactsListOutcome = ServiceOutcome<QVServerContactsService::Contacts,
                                           std::shared_ptr<QVPaging>, std::optional<std::string>>;
using ContactsSearchOutcome =
    ServiceOutcome<QVServerContactsService::Contacts, std::shared_ptr<QVPaging>>;

// A page of `count` contacts whose third is the concierge.
nlohmann::json serverContactsPage(int count) {
    nlohmann::json contacts = nlohmann::json::array();
    // Ids follow the index, so a test can tell which contact was removed. A page of fewer than
    // three has no concierge.
    for (int i = 0; i < count; ++i) {
        contacts.push_back(
            {{"contactId", "c-" + std::to_string(i)},
             {"profileId", i == 2 ? kQVConciergeProfileID : "p-" + std::to_string(i)},
             {"displayName", "Contact " + std::to_string(i)}});
    }
    // "count" includes the concierge, and "from" is 50 whatever offset was asked for.
    return {{"contacts", contacts}, {"from", 50}, {"count", count}};
}

class QVServerContactsServiceTest : public RequestTestFixture {
protected:
    std::shared_ptr<QVServerContactsService> contacts = services->serverContactsService();
};

TEST_F(QVServerContactsServiceTest, AListPageLeavesOutTheConcierge) {
    auto page = serverContactsPage(50);
    page["invite_text"] = "Join me";
    server.route("GET", "/api/v1/contacts/", 200, envelope(true, page));
    auto outcome = std::make_shared<ContactsListOutcome>();
    contacts->fetchServerContactsFromLimitCompletion(50, 50, recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    ASSERT_FALSE(outcome->error);
    const auto& kept = outcome->result<0>();
    // 50 sent less the concierge leaves 49.
    ASSERT_EQ(kept.size(), 49u);
    for (const auto& contact : kept)
        EXPECT_NE(contact->profileID, kQVConciergeProfileID);
    // The gap at index 2 is closed by the next contact, so the order of the rest is kept.
    EXPECT_EQ(kept[2]->uniqueID, "c-3");
    ASSERT_TRUE(outcome->result<1>());
    EXPECT_EQ(outcome->result<1>()->from, 50);
    // Still the 50 sent, not the 49 kept: the dropped contact must not make a full page look
    // short.
    EXPECT_EQ(outcome->result<1>()->count, 50);
    EXPECT_FALSE(outcome->result<1>()->isLastPage());
    EXPECT_EQ(outcome->result<2>(), "Join me");

    auto sent = server.lastRequest();
    EXPECT_EQ(sent->param("from"), "50");
    EXPECT_EQ(sent->param("limit"), "50");
    EXPECT_EQ(sent->param("testData"), "false");
}

TEST_F(QVServerContactsServiceTest, ASearchSendsTheTextUnchanged) {
    server.route("GET", "/api/v1/contacts/search/", 200, envelope(true, serverContactsPage(3)));
    auto outcome = std::make_shared<ContactsSearchOutcome>();
    // Spaces at both ends and a double space inside would show any trimming or collapsing on the
    // way to the server.
    contacts->fetchServerContactsWithQueryFromLimitCompletion(" Ann  Lee ", 0, 20,
                                                              recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    ASSERT_FALSE(outcome->error);
    EXPECT_EQ(outcome->result<0>().size(), 2u);
    // 3 contacts for a limit of 20 count as the last page, where 50 for a limit of 50 did not.
    EXPECT_TRUE(outcome->result<1>()->isLastPage());
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->param("q"), " Ann  Lee ");
    EXPECT_EQ(sent->param("from"), "0");
    EXPECT_EQ(sent->param("limit"), "20");
}

TEST_F(QVServerContactsServiceTest, FailuresAndAnswersWithoutContacts) {
    server.route("GET", "/api/v1/contacts/", 500, envelope(false));
    // A successful answer that has a count but no "contacts" key at all.
    server.route("GET", "/api/v1/contacts/search/", 200, envelope(true, {{"count", 0}}));
    auto failed = std::make_shared<ContactsListOutcome>();
    contacts->fetchServerContactsFromLimitCompletion(0, 50, recordInto(failed));
    auto empty = std::make_shared<ContactsSearchOutcome>();
    contacts->fetchServerContactsWithQueryFromLimitCompletion("x", 0, 50, recordInto(empty));
    ASSERT_TRUE(waitForOutcome(failed));
    ASSERT_TRUE(waitForOutcome(empty));
    EXPECT_TRUE(failed->error);
    // A fresh outcome has these same empty values, so it is the wait for a completed call above
    // that proves they were delivered.
    EXPECT_TRUE(failed->result<0>().empty());
    EXPECT_FALSE(failed->result<1>());
    EXPECT_FALSE(failed->result<2>());
    EXPECT_FALSE(empty->error);
    EXPECT_TRUE(empty->result<0>().empty());
    // The missing list reads as empty and not as an error, and paging is still built.
    ASSERT_TRUE(empty->result<1>());
    EXPECT_EQ(empty->result<1>()->count, 0);
}

} // namespace
} // namespace qvtest
