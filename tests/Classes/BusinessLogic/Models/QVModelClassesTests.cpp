#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockFirms.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicateBanner.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicateBanner.h"
#include "Classes/BusinessLogic/Models/QVModelClasses.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/ThreadBlockArena.h"
#include "tests/Classes/BusinessLogic/Models/MappingTestModels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace qvtest {
namespace {

// Every listed class is registered in every binary, whether or not the binary uses it, and an
// archive names each one so that it is rebuilt as itself.
TEST(ModelClasses, EveryListedClassIsRebuiltFromAnArchiveByItsName) {
    auto names = BaseObject::registeredClassNames();
    EXPECT_EQ(names.size(), QVModelClasses::count + TestModelClasses::count);
    for (const auto* name : {"BaseObject", "QVBaseObject", "QVFeedNewsBig", "QVFeedSyndicateBanner",
                             "QVSignupData", "QVResponseStatus", "QVVersionInfo", "TestWords"}) {
        EXPECT_TRUE(std::set<std::string>(names.begin(), names.end()).contains(name)) << name;
    }

    const nlohmann::json dictionary = {
        {"id", 42}, {"description", "d"}, {"unique_id", "u-42"}, {"slug", "s"}};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto made = BaseObject::objectWithArchive(
            nlohmann::json{{"class", name}, {"dictionaryRepresentation", dictionary}});
        ASSERT_TRUE(made);
        EXPECT_EQ(made->className(), name);

        auto restored = BaseObject::objectWithArchive(nlohmann::json::parse(made->archivedText()));
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->className(), name);
        EXPECT_TRUE(restored->isEqual(*made));
        EXPECT_EQ(restored->archivedValue(), made->archivedValue());
    }
}

// Mapped objects are made in the thread's arena without being zeroed first: a field without an
// initialiser would hold whatever an earlier object left there. Each class made over memory
// left dirty has the fields of one made the ordinary way.
void dirtyArenaMemory() {
    constexpr size_t kDirtied = 256;
    constexpr size_t kSize = 1024;
    std::vector<void*> dirtied;
    for (size_t i = 0; i < kDirtied; ++i)
        dirtied.push_back(std::memset(platform::ThreadBlockArena::allocate(kSize), 0xA5, kSize));
    for (void* memory : dirtied)
        platform::ThreadBlockArena::deallocate(memory);
}

template <class T> void expectArenaObjectsAsMadeNew() {
    const auto expected = std::make_shared<T>();
    SCOPED_TRACE(expected->className());
    std::vector<std::shared_ptr<T>> made;
    for (int i = 0; i < 64; ++i)
        made.push_back(std::allocate_shared<T>(platform::ThreadBlockAllocator<T>()));
    for (const auto& object : made)
        EXPECT_EQ(object->dictionaryRepresentation(), expected->dictionaryRepresentation());
}

TEST(ModelClasses, ObjectsMadeInTheArenaOverUsedMemoryStartAsNewOnes) {
    dirtyArenaMemory();
    // Those of a feed page, and every test model.
    expectArenaObjectsAsMadeNew<QVBookmarkInfo>();
    expectArenaObjectsAsMadeNew<QVShareInfo>();
    expectArenaObjectsAsMadeNew<QVFeedBlockEvents>();
    expectArenaObjectsAsMadeNew<QVFeedBlockFirms>();
    expectArenaObjectsAsMadeNew<QVFeedBlockJobs>();
    expectArenaObjectsAsMadeNew<QVFeedBlockNewsBig>();
    expectArenaObjectsAsMadeNew<QVFeedBlockNewsSimple>();
    expectArenaObjectsAsMadeNew<QVFeedBlockPeople>();
    expectArenaObjectsAsMadeNew<QVFeedBlockRankings>();
    expectArenaObjectsAsMadeNew<QVFeedBlockSearchesAndHires>();
    expectArenaObjectsAsMadeNew<QVFeedBlockSyndicate>();
    expectArenaObjectsAsMadeNew<QVFeedBlockSyndicateBanner>();
    expectArenaObjectsAsMadeNew<QVFeedEvent>();
    expectArenaObjectsAsMadeNew<QVFeedFirm>();
    expectArenaObjectsAsMadeNew<QVFeedJob>();
    expectArenaObjectsAsMadeNew<QVFeedNewsBig>();
    expectArenaObjectsAsMadeNew<QVFeedNewsSimple>();
    expectArenaObjectsAsMadeNew<QVFeedPeople>();
    expectArenaObjectsAsMadeNew<QVFeedRankings>();
    expectArenaObjectsAsMadeNew<QVFeedSearchAndHire>();
    expectArenaObjectsAsMadeNew<QVFeedSyndicate>();
    expectArenaObjectsAsMadeNew<QVFeedSyndicateBanner>();
    TestModelClasses::forEach(
        [](auto type) { expectArenaObjectsAsMadeNew<typename decltype(type)::type>(); });
}

} // namespace
} // namespace qvtest
