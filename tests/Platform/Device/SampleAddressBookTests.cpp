/*
 * Fills the shared address book with sample contacts, grants access, loads them through the main
 * loop and checks each one.
 */
#include "Platform/Device/AddressBook.h"
#include "Platform/Device/SampleAddressBook.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// What the front ends' device offers once the member lets the client read it: reachable people,
// one of them a member of the sample world by e-mail.
TEST(SampleAddressBook, OffersReachablePeopleAndOneMemberOnceAccessIsGranted) {
    auto book = platform::AddressBook::shared();
    book->reset();
    platform::SampleAddressBook::seed(*book);
    book->scriptAccessStatus(platform::AddressBookAccessStatus::Granted);
    std::optional<platform::AddressBook::Contacts> loaded;
    // The filter accepts every contact, so the size check below compares against the full sample.
    book->loadContacts([](const platform::AddressBookContact&) { return true; },
                       [&](platform::AddressBook::Contacts contacts, std::optional<QVError>) {
                           loaded = std::move(contacts);
                       });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return loaded.has_value(); }));
    // The contacts are already held in loaded, so the shared book can be cleared before the
    // checks, some of which may end the test early.
    book->reset();
    ASSERT_EQ(loaded->size(), size_t(platform::SampleAddressBook::kContactCount));
    for (const auto& contact : *loaded) {
        EXPECT_FALSE(contact.phones.empty());
        // Tests that both names are present, not what they contain.
        EXPECT_TRUE(contact.name.firstName && contact.name.lastName);
        EXPECT_TRUE(contact.recordDate.modificationDate);
    }
    // A contact counts only if the member address is its sole e-mail; a second address on it would
    // make the count 0.
    EXPECT_EQ(std::count_if(loaded->begin(), loaded->end(),
                            [](const auto& contact) {
                                return contact.emails.size() == 1 &&
                                       contact.emails.front().value ==
                                           platform::SampleAddressBook::kMemberEmail;
                            }),
              1);
}

} // namespace
