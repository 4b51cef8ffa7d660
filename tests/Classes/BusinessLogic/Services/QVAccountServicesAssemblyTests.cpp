/*
 * Resolves the contacts, catalogue and address book services from a container built over
 * QVServicesAssembly and checks two things: that asking twice gives two objects, and that the
 * container has filled in their collaborators. Each test gets its own container through the
 * fixture. Session storage and request creator can be compared by identity because every holder
 * shares them; for collaborators that are new on each resolution the second test asks only that
 * they are present.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookImportService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManagerImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ContactsExport/QVContactsExportServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LocalContacts/QVLocalContactsStorage.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Tags/QVTagsServiceImplementation.h"
#include "Platform/Container/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class QVAccountServicesAssemblyTest : public testing::Test {
protected:
    // Members are initialised in declaration order, so the container has to stay above the
    // assembly pointer that is taken from it.
    platform::Container container{{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();
};

// Every screen that injects one of these gets its own: a catalogue search on one screen never
// cancels another's, and a tags cache lives with its screen.
TEST_F(QVAccountServicesAssemblyTest, ContactsAndCatalogueServicesAreNewForEachHolder) {
    struct Case {
        std::string definition;
        // Returning shared_ptr<void> lets services of unrelated types share one table while each
        // result still owns its object.
        std::function<std::shared_ptr<void>()> resolve;
    };
    const std::vector<Case> cases = {
        {"serverContactsService", [&] { return services->serverContactsService(); }},
        {"catalogueService", [&] { return services->catalogueService(); }},
        {"tagsService", [&] { return services->tagsService(); }},
        {"investorTypesService", [&] { return services->investorTypesService(); }},
        {"phoneNumbersService", [&] { return services->phoneNumbersService(); }},
        {"countriesService", [&] { return services->countriesService(); }},
        {"addressBookServicesManager", [&] { return services->addressBookServicesManager(); }},
        {"contactsExportService", [&] { return services->contactsExportService(); }},
        {"localContactsStorage", [&] { return services->localContactsStorage(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        // The first instance is held while the second is resolved. If it were released, the next
        // object could land at the same address and two separate instances would compare equal.
        auto first = c.resolve();
        // Without this check a null first result would differ from a later real instance and pass
        // as new.
        ASSERT_TRUE(first);
        EXPECT_NE(first, c.resolve());
    }
}

TEST_F(QVAccountServicesAssemblyTest, ContactsServicesReceiveTheirCollaborators) {
    auto manager = std::dynamic_pointer_cast<QVAddressBookServicesManagerImplementation>(
        services->addressBookServicesManager());
    ASSERT_TRUE(manager);
    // The export service is new for each holder, so comparing it with another resolution would
    // fail; its concrete type is checked instead.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVContactsExportServiceImplementation>(
        manager->contactsExportService));
    EXPECT_TRUE(manager->importService);
    EXPECT_TRUE(manager->localContactsStorage);
    EXPECT_TRUE(manager->addressBookSerializationService);
    EXPECT_EQ(manager->sessionStorage, services->sessionStorage());

    auto phones = std::dynamic_pointer_cast<QVPhoneNumbersServiceImplementation>(
        services->phoneNumbersService());
    ASSERT_TRUE(phones);
    EXPECT_TRUE(phones->phoneNumberUtil);
    EXPECT_EQ(phones->sessionStorage, services->sessionStorage());
    EXPECT_EQ(phones->requestCreator, services->requestCreator());
    // A failed cast puts a null in the vector, which the assertion in the loop catches before the
    // pointer is used. The temporary vector is itself the range, so the services live until the
    // loop ends.
    for (const std::shared_ptr<QVBaseService>& service :
         std::vector<std::shared_ptr<QVBaseService>>{
             std::dynamic_pointer_cast<QVBaseService>(services->serverContactsService()),
             std::dynamic_pointer_cast<QVBaseService>(services->catalogueService()),
             std::dynamic_pointer_cast<QVBaseService>(services->tagsService()),
             std::dynamic_pointer_cast<QVBaseService>(services->investorTypesService()),
             std::dynamic_pointer_cast<QVBaseService>(services->contactsExportService())}) {
        ASSERT_TRUE(service);
        EXPECT_EQ(service->requestCreator, services->requestCreator());
    }
}

} // namespace
} // namespace qvtest
