#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/QVModelClassDefinitions.h"
#include "Classes/BusinessLogic/Models/QVModelClasses.h"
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
        made.push_back(platform::makeSharedInThreadArena<T>());
    for (const auto& object : made)
        EXPECT_EQ(object->dictionaryRepresentation(), expected->dictionaryRepresentation());
}

TEST(ModelClasses, ObjectsMadeInTheArenaOverUsedMemoryStartAsNewOnes) {
    dirtyArenaMemory();
    // Any of them can be a nested object of an answer, which is made in the arena.
    QVModelClasses::forEach(
        [](auto type) { expectArenaObjectsAsMadeNew<typename decltype(type)::type>(); });
    TestModelClasses::forEach(
        [](auto type) { expectArenaObjectsAsMadeNew<typename decltype(type)::type>(); });
}

} // namespace
} // namespace qvtest
