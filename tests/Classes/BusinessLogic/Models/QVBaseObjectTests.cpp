/*
 * Checks how a server object is filled from JSON, what a second fill changes and what its compact
 * form carries. Objects are built from literal JSON through BaseObject::objectWithProperties, and
 * some are then filled again, archived or compacted before their fields are read.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// json::parse throws on malformed text, so a slip in a literal fails the test before any field is
// compared.
std::shared_ptr<QVBaseObject> serverObject(const char* text) {
    return BaseObject::objectWithProperties<QVBaseObject>(json::parse(text));
}

} // namespace

TEST(QVBaseObject, FillsTheFieldsOfEveryServerObject) {
    auto object = serverObject(R"({"id": 7, "description": "d", "slug": "s", "unique_id": "news_1",
        "type": "NEWS", "created": "2017-03-01T10:20:30Z", "updated": "2017-03-02T00:00:00Z",
        "bookmarkInfo": {"bookmark_id": "b1", "is_bookmarked": true, "created": "2017-03-03T00:00:00Z"},
        "shareInfo": {}})");
    EXPECT_EQ(object->objectID, 7);
    EXPECT_EQ(object->objectDescription, "d");
    EXPECT_EQ(object->slug, "s");
    EXPECT_EQ(object->uniqueID, "news_1");
    EXPECT_EQ(object->cacheUniqueID(), "news_1");
    EXPECT_EQ(object->type, "NEWS");
    // Midnight of 2017-03-01 is 1'488'326'400, and 10:20:30 adds 37'230 seconds.
    EXPECT_EQ(object->createdDate, QVDate(std::chrono::seconds(1'488'363'630)));
    ASSERT_TRUE(object->bookmarkInfo);
    EXPECT_EQ(object->bookmarkInfo->bookmarkID, "b1");
    EXPECT_TRUE(object->bookmarkInfo->isBookmarked);
    EXPECT_EQ(object->bookmarkInfo->createdDate, QVDate(std::chrono::seconds(1'488'499'200)));
    EXPECT_TRUE(object->shareInfo);

    // Going through dump and parse makes the archive pass through text, so equality also covers
    // what serialising does to each value.
    auto restored = BaseObject::objectWithArchive(json::parse(object->archivedValue().dump()));
    ASSERT_TRUE(std::dynamic_pointer_cast<QVBaseObject>(restored));
    EXPECT_TRUE(restored->isEqual(*object));
}

TEST(QVBaseObject, KeepsAnAbsentSlugAndDropsANullOne) {
    auto object = serverObject(R"({"slug": "s", "created": "2017-03-01T10:20:30Z"})");
    // The second fill has no slug key, so the old slug must stay. Its date differs from the first
    // only by .123, which must leave no trace in the field.
    object->fillWithProperties(json::parse(R"({"unique_id": "u",
        "created": "2017-03-01T10:20:30.123Z"})"));
    EXPECT_EQ(object->slug, "s");
    EXPECT_EQ(object->createdDate, QVDate(std::chrono::seconds(1'488'363'630)));
    // A key present with null clears the field, while unique_id, absent here, keeps the value of
    // the previous fill.
    object->fillWithProperties(json::parse(R"({"slug": null})"));
    EXPECT_EQ(object->slug, std::nullopt);
    EXPECT_EQ(object->uniqueID, "u");
}

TEST(QVBaseObject, NothingToFillFromGivesInitialValues) {
    // A default json is null, yet an object is still made. Its dictionary holds the id even at 0
    // and leaves out the unset optional fields.
    auto object = BaseObject::objectWithProperties<QVBaseObject>(json());
    EXPECT_EQ(object->dictionaryRepresentation(), json::parse(R"({"id": 0})"));
}

TEST(CompactForms, AServerObjectGivesANewReferenceOfItsIdentityOnly) {
    auto object = serverObject(
        R"({"unique_id": "u", "slug": "s", "type": "EVENT", "description": "d", "id": 3})");
    auto reference = object->compactObject();
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->uniqueID, "u");
    EXPECT_EQ(reference->slug, "s");
    EXPECT_EQ(reference->type, "EVENT");
    EXPECT_EQ(reference->objectDescription, std::nullopt);
    // The source had id 3, so 0 shows that the number is left behind and only the textual identity
    // is carried over.
    EXPECT_EQ(reference->objectID, 0);
}

TEST(CompactForms, AReferenceIsItsOwnCompactForm) {
    auto reference =
        BaseObject::objectWithProperties<QVFeedObject>(json::parse(R"({"unique_id": "u"})"));
    // This compares pointers, so it asks for the very same object. The write through the compact
    // form below must therefore show on the reference.
    EXPECT_EQ(reference->compactObject(), reference);
    reference->compactObject()->bookmarkInfo = std::make_shared<QVBookmarkInfo>();
    EXPECT_TRUE(reference->bookmarkInfo);
}
