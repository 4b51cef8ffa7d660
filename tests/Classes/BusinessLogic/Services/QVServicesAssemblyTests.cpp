/*
 * Checks the request plumbing that QVServicesAssembly builds: which parts are shared, how they are
 * wired together, what happens when a collaborator is absent, and whether a replaced definition
 * takes effect. The first tests resolve everything from a plain container. The test for absent
 * collaborators creates objects by hand, so that the container cannot fill the gaps. The last test
 * goes through RequestTestFixture, which takes the override and performs a request against a local
 * server route.
 */
#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandler.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Classes/Core/Utils/QVRequired/QVMissingCollaboratorException.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class QVServicesAssemblyTest : public testing::Test {
protected:
    platform::Container container{{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();

    // The cast result shares ownership with its source, so it keeps the object alive even when the
    // argument is a temporary fresh from the container.
    template <class T> static std::shared_ptr<T> as(const auto& instance) {
        auto typed = std::dynamic_pointer_cast<T>(instance);
        EXPECT_TRUE(typed);
        return typed;
    }
};

// Singletons are shared by every holder; object-graph services are new for each resolution.
TEST_F(QVServicesAssemblyTest, EachDefinitionLivesAsLongAsItsScopeSays) {
    struct Case {
        std::string definition;
        std::function<std::shared_ptr<void>()> resolve;
        // True when a second resolution must return the same object, false when it must return
        // another one.
        bool shared;
    };
    const std::vector<Case> cases = {
        {"requestCreator", [&] { return services->requestCreator(); }, true},
        {"requestErrorsHandler", [&] { return services->requestErrorsHandler(); }, true},
        {"sessionStorage", [&] { return services->sessionStorage(); }, true},
        {"applicationState", [&] { return services->applicationState(); }, true},
        {"responseValidator", [&] { return services->responseValidator(); }, false},
        {"versionChecker", [&] { return services->versionChecker(); }, false},
        {"deAuthorizationService", [&] { return services->deAuthorizationService(); }, false},
        {"arbitraryRequestService", [&] { return services->arbitraryRequestService(); }, false},
        {"keychainService", [&] { return services->keychainService(); }, false},
        {"persistentStorage", [&] { return services->persistentStorage(); }, false},
        {"contentObjectsFactory", [&] { return services->contentObjectsFactory(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        auto first = c.resolve();
        ASSERT_TRUE(first);
        // For sessionStorage both calls give one address, so true meets true; for versionChecker
        // they differ, so false meets false. Holding first rules out a new object reusing its
        // address.
        EXPECT_EQ(first == c.resolve(), c.shared);
    }
}

TEST_F(QVServicesAssemblyTest, ServicesReceiveTheSharedRequestPlumbing) {
    auto creator = as<QVRequestCreatorImplementation>(services->requestCreator());
    ASSERT_TRUE(creator);
    EXPECT_EQ(creator->requestErrorsHandler, services->requestErrorsHandler());
    EXPECT_EQ(creator->sessionStorage, services->sessionStorage());
    // The validator is taken from the creator instead of the assembly, because each resolution
    // makes a new one and only this instance is the one the creator uses.
    auto validator = as<QVResponseValidator>(creator->responseValidator);
    ASSERT_TRUE(validator);
    EXPECT_TRUE(validator->versionChecker);
    EXPECT_TRUE(as<QVSessionStorageImplementation>(services->sessionStorage())->keychainService);

    auto arbitrary =
        as<QVArbitraryRequestServiceImplementation>(services->arbitraryRequestService());
    ASSERT_TRUE(arbitrary);
    EXPECT_EQ(arbitrary->requestCreator, services->requestCreator());
    auto deAuthorization =
        as<QVDeAuthorizationServiceImplementation>(services->deAuthorizationService());
    ASSERT_TRUE(deAuthorization);
    EXPECT_EQ(deAuthorization->requestErrorsHandler, services->requestErrorsHandler());

    // Asking the container for the QVServices interface must lead to the same assembly object as
    // asking for the class, so that code using either name sees the same singletons.
    EXPECT_EQ(std::dynamic_pointer_cast<QVServicesAssembly>(container.assembly<QVServices>()),
              services);
}

// An object built outside the container misses what the registry would have set: its first use
// names the object and the property.
TEST_F(QVServicesAssemblyTest, AMissingInjectionFailsOnFirstUseWithItsName) {
    // Builds a creator by hand with all three collaborators and then clears the named one, so that
    // a failure can only come from that gap. It knows two names; any other string returns a
    // complete creator, so a case for a further property needs its own line here.
    auto creatorWithout = [&](const std::string& missing) {
        auto creator = std::make_shared<QVRequestCreatorImplementation>();
        creator->sessionStorage = services->sessionStorage();
        creator->requestErrorsHandler = services->requestErrorsHandler();
        creator->responseValidator = services->responseValidator();
        if (missing == "requestErrorsHandler") creator->requestErrorsHandler = nullptr;
        if (missing == "responseValidator") creator->responseValidator = nullptr;
        return creator;
    };
    struct Case {
        std::string message;
        std::function<void()> use;
    };
    // Each message consists of the class name, "has no" and the property name, so renaming either
    // one changes the text expected here. The bare request creator lacks all three collaborators
    // yet must report sessionStorage, which fixes that as the first one it needs.
    const std::vector<Case> cases = {
        {"QVArbitraryRequestServiceImplementation has no requestCreator",
         [] {
             // The completion can be empty because the exception has to come before there is any
             // answer to deliver.
             QVArbitraryRequestServiceImplementation().performRequestWithBaseURLPathCompletion(
                 *platform::URL::parse("https://example.com/"), "run/", {});
         }},
        {"QVRequestCreatorImplementation has no sessionStorage",
         [] { QVRequestCreatorImplementation().requestWithClass<QVNewsRequest>(); }},
        {"QVRequestCreatorImplementation has no requestErrorsHandler",
         [&] { creatorWithout("requestErrorsHandler")->requestWithClass<QVNewsRequest>(); }},
        {"QVRequestCreatorImplementation has no responseValidator",
         [&] { creatorWithout("responseValidator")->requestWithClass<QVNewsRequest>(); }},
        {"QVDeAuthorizationServiceImplementation has no requestErrorsHandler",
         [] {
             std::make_shared<QVDeAuthorizationServiceImplementation>()
                 ->observeDeAuthorizationWithBlock([] {});
         }},
        {"QVResponseValidator has no versionChecker",
         [] {
             // The parsed document is kept in a local because the validator receives only a raw
             // pointer to it.
             auto answer = platform::JSONDocument::parse("{}");
             QVResponseValidator().validateResponseCompletion(&*answer, [](auto, auto) {});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A try block is used instead of EXPECT_THROW so that the message can be checked along
        // with the type. An exception of another type is not caught here and fails the test.
        try {
            c.use();
            // Reached only when the call returns normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const QVMissingCollaboratorException& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
        }
    }
}

// Announces a required update on every answer, whatever its "version" block says.
class UpdateRequiredChecker final : public QVVersionChecker {
public:
    // The parameter is unnamed because the result does not depend on it: even an up-to-date
    // version gets the error.
    [[nodiscard]] std::optional<QVError> validateVersionInfo(const QVVersionInfo&) override {
        return QVError{kQVApplicationErrorDomain, kQVVersionUpdateRequiredError, {}};
    }
};

class ReplacedVersionChecker : public RequestTestFixture {
protected:
    // The override has to go through the base constructor, before any singleton exists. The
    // request creator holds its validator, and through it a version checker, from the time it is
    // built, so a later replacement would not reach it. The member pointer names the definition,
    // so renaming versionChecker breaks the build here instead of silently dropping the override.
    ReplacedVersionChecker()
        : RequestTestFixture(platform::DefinitionOverrides().replace(
              &QVServicesAssembly::versionChecker, std::make_shared<UpdateRequiredChecker>())) {}
};

// A replacement given to the fixture reaches the plumbing the singletons built at load.
TEST_F(ReplacedVersionChecker, AReplacedDefinitionReachesEveryRequest) {
    // The route answers with status 200 and a well-formed news item, so the error seen below comes
    // from the replaced checker and not from the answer.
    server.route("GET", "/api/v1/news/n-1/", 200,
                 envelope(true, {{"obj", {{"unique_id", "n-1"}}}}));
    int updatesRequired = 0;
    // The observer is registered before the request starts, otherwise the announcement would come
    // with nobody listening.
    deAuthorizationService->observeUpdateRequiredWithBlock(
        [&](const QVError&, const std::optional<platform::URL>&) { ++updatesRequired; });
    auto outcome = performRow<QVNewsRequest>(QVBasePathComponents::withUniqueID("n-1"));
    ASSERT_TRUE(outcome->error);
    // The caller sees a cancelled request and not the update error itself; the update is announced
    // through the observer alone, and exactly once for the one answer.
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_EQ(updatesRequired, 1);
}

} // namespace
} // namespace qvtest
