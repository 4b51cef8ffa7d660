/*
 * Checks that the coordinator maps a numeric storage type to a storage and passes list reads and
 * chunk fetches on to it. The coordinator and the storages come from the same services registry,
 * so comparing pointers is enough to show that they are the same instances. Types without a
 * storage go through the same calls and must give empty answers and a dropped-completion error. No
 * test here sets up a server route.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorServiceImplementation.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageService.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"
#include "Classes/BusinessLogic/Services/SearchDetailsStorage/QVSearchDetailsStorageService.h"
#include "Classes/BusinessLogic/Services/SearchMainStorage/QVSearchMainStorageService.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using ContentObjects = QVContentStorage::ContentObjects;

class QVContentStorageCoordinatorServiceTest : public ContentServicesTest {
protected:
    std::shared_ptr<QVContentStorageCoordinatorService> coordinator =
        services->contentStorageCoordinatorService();

    // Sets nothing but the ID, which is enough for a lookup: a second reference with the same ID
    // is found in the list.
    static std::shared_ptr<QVFeedObject> reference(const std::string& uniqueID) {
        auto object = std::make_shared<QVFeedObject>();
        object->uniqueID = uniqueID;
        return object;
    }
};

// The coordinator reaches the very storages the screens get from the registry.
TEST_F(QVContentStorageCoordinatorServiceTest, EachStorageTypeIsTheRegistrysStorage) {
    struct Case {
        int32_t type;
        std::shared_ptr<QVContentStorage> storage;
    };
    // The rows without a storage cover the gap at 6 between 5 and 7, both neighbours of the used
    // range, 0 and 8, and a negative number.
    const std::vector<Case> cases = {
        {1, services->feedStorageService()},
        {2, services->bookmarksStorageService()},
        {3, services->searchMainStorageService()},
        {4, services->searchDetailsStorageService()},
        {5, services->notificationsStorageService()},
        {7, services->genericStorageService()},
        {0, nullptr},
        {6, nullptr},
        {8, nullptr},
        {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Compares shared pointers, so another storage of the same class with the same content
        // would not pass.
        EXPECT_EQ(coordinator->storageServiceWithType(c.type), c.storage);
    }
}

TEST_F(QVContentStorageCoordinatorServiceTest, TheGenericStorageAnswersAtOnceFromItsList) {
    auto generic = services->genericStorageService();
    generic->setObjects({reference("a"), reference("b")});
    EXPECT_EQ(coordinator->currentContentChunkWithType(7)->size(), 2u);
    EXPECT_EQ(coordinator->contentObjectFromStorageOfTypeAtIndex(7, 1)->uniqueID, "b");
    // Index 2 is one past the end of a list of two; the answer is a null object instead of an
    // access out of range.
    EXPECT_FALSE(coordinator->contentObjectFromStorageOfTypeAtIndex(7, 2));
    EXPECT_FALSE(coordinator->canFetchNextContentChunkFromStorageWithType(7));
    // The argument is a new object, so "b" is found at 1 by its ID and not by its address.
    EXPECT_EQ(generic->indexOfContentObject(reference("b")), 1u);
    EXPECT_EQ(generic->indexOfContentObject(reference("c")), kQVContentObjectNotFound);

    auto initial = delivery<std::optional<ContentObjects>>();
    auto next = delivery<std::optional<ContentObjects>>();
    coordinator->fetchInitialContentChunkFromStorageWithTypeWithCompletion(7, record(initial));
    coordinator->fetchNextContentChunkFromStorageWithTypeWithCompletion(7, record(next));
    // Nothing runs the main loop between the fetches and these checks, so both completions must
    // have run before the calls returned.
    EXPECT_EQ(initial->calls, 1);
    EXPECT_EQ(initial->result()->size(), 2u);
    EXPECT_EQ(next->calls, 1);
    // The initial chunk was already the whole list, so the next one is an absent optional and not
    // an empty list.
    EXPECT_FALSE(next->result());
}

// A type without a storage has no list; its completions are dropped, which tells the caller.
TEST_F(QVContentStorageCoordinatorServiceTest, ATypeWithoutStorageHasNoList) {
    for (int32_t type : {0, 6, 8}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(coordinator->currentContentChunkWithType(type));
        EXPECT_FALSE(coordinator->contentObjectFromStorageOfTypeAtIndex(type, 0));
        EXPECT_FALSE(coordinator->canFetchNextContentChunkFromStorageWithType(type));
        auto next = delivery<std::optional<ContentObjects>>();
        coordinator->fetchNextContentChunkFromStorageWithTypeWithCompletion(type, record(next));
        // The loop has to run here, as the dropped completion need not report before the call
        // returns.
        ASSERT_TRUE(waitFor(next));
        EXPECT_TRUE(next->failedWith(kQVApplicationErrorDomain, kQVCompletionDroppedError));
        EXPECT_FALSE(next->result());
    }
    // Checked after the loop, so it holds for all three types together.
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
} // namespace qvtest
