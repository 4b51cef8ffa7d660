#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/QVModelClasses.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Models/MappingTestModels.h"

#include <gtest/gtest.h>

#include <set>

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

} // namespace
} // namespace qvtest
