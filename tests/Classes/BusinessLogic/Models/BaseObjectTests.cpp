/*
 * Checks what the base object class gives its models: equality and hashing, copying, archiving as
 * JSON and rebuilding from it, and registered class names. The test models pass through
 * properties, dictionary representation and archive, and fields outside the mapping must be
 * ignored or lost on the way. The text writer is held to the dump of the archive value, so the two
 * ways of producing an archive cannot drift apart.
 */
#include "tests/Classes/BusinessLogic/Models/MappingTestModels.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// The reference form for the text writer: compact, with invalid UTF-8 replaced. The default error
// handler of dump would throw on the broken strings used below.
std::string dumpedArchive(const BaseObject& object) {
    return object.archivedValue().dump(-1, ' ', false, json::error_handler_t::replace);
}

std::shared_ptr<TestRecord> sampleRecord() {
    auto record = BaseObject::objectWithProperties<TestRecord>(json::parse(
        R"({"id": 3, "name": "n", "tags": ["a"], "child": {"title": "c"}, "action": "RSVP"})"));
    // These three fields are set by hand because the mapping does not cover them; the equality and
    // copying tests rely on that.
    record->local = "local";
    record->nameString = "Label";
    record->valueString = "Value";
    return record;
}

} // namespace

// Two records that differ in unmapped fields must be equal and have the same hash, as hashed
// containers require of equal keys. A change inside the nested child does count, so children are
// compared by value and not by pointer.
TEST(Equality, IgnoresLocalFieldsAndHashesAlike) {
    auto a = sampleRecord();
    auto b = sampleRecord();
    b->local = "other";
    b->nameString.reset();
    EXPECT_TRUE(a->isEqual(*b));
    EXPECT_EQ(a->hash(), b->hash());

    b->child->title = "changed";
    EXPECT_FALSE(a->isEqual(*b));
}

// Equality is not symmetric across classes: the argument must be of the receiver's class or a
// subclass of it. base.isEqual(sub) holds while sub.isEqual(base) does not, so swapping the
// operands can change the answer.
TEST(Equality, HoldsForTheSameClassOrASubclassOfTheReceiver) {
    TestChild base;
    TestChildSubclass sub;
    TestRecord other;
    base.title = sub.title = "t";
    EXPECT_TRUE(base.isEqual(sub));
    EXPECT_TRUE(base == sub);
    EXPECT_FALSE(sub.isEqual(base));
    EXPECT_FALSE(base.isEqual(other));
    EXPECT_FALSE(other.isEqual(base));
    sub.title = "u";
    EXPECT_FALSE(base.isEqual(sub));
}

// A copy has the dynamic class of its source but carries just the mapped fields, so local,
// nameString and valueString come back unset.
TEST(Copying, BuildsTheSameClassFromTheMappedFieldsOnly) {
    std::shared_ptr<TestRecord> record = sampleRecord();
    auto copy = record->copy();
    auto typed = std::dynamic_pointer_cast<TestRecord>(copy);
    ASSERT_TRUE(typed);
    // These are shared pointers, so the comparison is by address: the copy must be another object
    // with equal content.
    EXPECT_NE(typed, record);
    EXPECT_TRUE(typed->isEqual(*record));
    EXPECT_EQ(typed->local, std::nullopt);
    EXPECT_EQ(typed->nameString, std::nullopt);
    EXPECT_EQ(typed->valueString, std::nullopt);
    // The child is copied too; changing it in the copy must not reach the original.
    EXPECT_NE(typed->child, record->child);

    TestSubRecord sub;
    sub.code = "c";
    auto subCopy = std::dynamic_pointer_cast<TestSubRecord>(sub.copy());
    ASSERT_TRUE(subCopy);
    EXPECT_EQ(subCopy->code, "c");
}

// An archive holds a class name and the dictionary representation. Archiving through a base
// reference shows that the name comes from the dynamic class, which is what lets the right
// subclass be rebuilt.
TEST(Archiving, RebuildsTheRecordedSubclass) {
    TestSubRecord sub;
    sub.code = "prof_1";
    sub.name = "n";
    sub.local = "gone";
    const BaseObject& asBase = sub;
    auto archive = asBase.archivedValue();
    EXPECT_EQ(archive["class"], "TestSubRecord");
    EXPECT_EQ(archive["dictionaryRepresentation"], sub.dictionaryRepresentation());

    // Going through text proves that the rebuilt object needs nothing beyond what the stored
    // string holds.
    auto restored = BaseObject::objectWithArchive(json::parse(archive.dump()));
    auto typed = std::dynamic_pointer_cast<TestSubRecord>(restored);
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->isEqual(sub));
    EXPECT_EQ(typed->code, "prof_1");
    EXPECT_EQ(typed->local, std::nullopt);
    EXPECT_EQ(typed->className(), "TestSubRecord");
}

TEST(Archiving, TheStoredTextIsTheDumpOfTheArchive) {
    // One buffer serves all the cases below, so writeArchivedText has to replace earlier content
    // and not append to it. The long second case followed by shorter ones would expose leftovers.
    std::string reused;
    // The numbers sit at edges: 9007199254740993 is 2^53 + 1, which a double cannot hold, and
    // 18446744073709551615 is the largest unsigned 64-bit value. Empty strings, empty lists, empty
    // children and a null word are covered as well.
    for (const auto* properties : {
             R"({})",
             R"({"id": -7, "description": "d", "flag": true, "small": -3, "count": 9007199254740993,
                 "size": 18446744073709551615, "ratio": 0.1, "name": "line\nbreak \"q\" é",
                 "tags": ["a", "", "b"], "action": "JOINED", "profile_action": "NONE",
                 "announcement_type": "Hire", "action_info": {"type": "t"},
                 "keys": {"subscribeKey": "s", "publishKey": "p"},
                 "link": "https://example.com/a?b=c", "start_date": "2017-03-01T10:20:30Z",
                 "day": "2017-03-01", "child": {"title": "c", "id": 1},
                 "children": [{"title": "x"}, {}, {"note": "n"}]})",
             R"({"keys": {"publishKey": "only"}, "tags": [], "children": [],
                 "profile_action": "USER_CHAT", "announcement_type": null})",
             R"({"ratio": 1e300, "small": 0, "child": {}})",
         }) {
        auto record = BaseObject::objectWithProperties<TestRecord>(json::parse(properties));
        EXPECT_EQ(record->archivedText(), dumpedArchive(*record)) << properties;
        // Written over the last, longer, archive, as the cache writes a batch.
        record->writeArchivedText(reused);
        EXPECT_EQ(reused, dumpedArchive(*record)) << properties;
    }

    // A 0xC3 byte needs a continuation byte after it, and 0xFF never occurs in UTF-8. The text
    // writer must replace such bytes just as dump does in the helper.
    TestRecord odd;
    odd.name = "bad \xC3 byte";
    odd.tags = std::vector<std::string>{"\xFF", "fine"};
    EXPECT_EQ(odd.archivedText(), dumpedArchive(odd));

    TestWords words;
    EXPECT_EQ(words.archivedText(), dumpedArchive(words));
    words.words = R"(["a", 1.5, {"b": null}])";
    EXPECT_EQ(words.archivedText(), dumpedArchive(words));

    TestBlock block;
    block.setItems(std::vector<std::shared_ptr<TestChild>>{std::make_shared<TestChild>()});
    EXPECT_EQ(block.archivedText(), dumpedArchive(block));
}

// The text must match the dump both with the two fields set and with part cleared, and the archive
// without part must still rebuild an equal object.
TEST(Archiving, OverlappingKeyPathsKeepTheirSerialisedForm) {
    TestOverlap overlap;
    overlap.whole = "w";
    overlap.part = "p";
    EXPECT_EQ(overlap.archivedText(), dumpedArchive(overlap));
    overlap.part.reset();
    EXPECT_EQ(overlap.archivedText(), dumpedArchive(overlap));
    auto restored = BaseObject::objectWithArchive(json::parse(overlap.archivedText()));
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->isEqual(overlap));
}

// An archive needs a string naming a registered class and an object under
// dictionaryRepresentation. If either is missing, unknown or of another type the result is null,
// not an exception or a half-filled object.
TEST(Archiving, AMalformedArchiveGivesNoObject) {
    for (const auto* text : {"null", "[]", "\"TestRecord\"", R"({"dictionaryRepresentation": {}})",
                             R"({"class": "NoSuchClass", "dictionaryRepresentation": {}})",
                             R"({"class": 5, "dictionaryRepresentation": {}})",
                             R"({"class": "TestRecord", "dictionaryRepresentation": []})",
                             R"({"class": "TestRecord"})"}) {
        EXPECT_EQ(BaseObject::objectWithArchive(json::parse(text)), nullptr) << text;
    }
}

// When a key repeats, the last value counts even if it is the bad one: a valid class followed by
// NoSuchClass gives no object, while the reverse order gives a TestSubRecord.
TEST(Archiving, AnArchiveReadsAlikeFromTextAndFromTheDOMWithTheLastOfARepeatedKey) {
    struct Case {
        const char* text;
        std::optional<std::string> code; // The subrecord's "id"; nullopt: no object.
    };
    for (const auto& [text, code] : std::vector<Case>{
             {R"({"class": "NoSuchClass", "class": "TestSubRecord",
                  "dictionaryRepresentation": {"id": "a"}})",
              "a"},
             {R"({"dictionaryRepresentation": {"id": "a"}, "class": "TestSubRecord",
                  "dictionaryRepresentation": {"id": "b"}})",
              "b"},
             {R"({"class": "TestSubRecord", "dictionaryRepresentation": {"id": "a"},
                  "class": "NoSuchClass"})",
              std::nullopt},
             {R"({"class": "TestSubRecord", "dictionaryRepresentation": {"id": "a"},
                  "dictionaryRepresentation": []})",
              std::nullopt},
         }) {
        auto document = platform::JSONDocument::parse(std::string_view(text));
        ASSERT_TRUE(document) << text;
        // The same text is read through the document's root and through the parsed json value, and
        // both must agree.
        for (const auto& restored : {BaseObject::objectWithArchive(document->root()),
                                     BaseObject::objectWithArchive(json::parse(text))}) {
            auto typed = std::dynamic_pointer_cast<TestSubRecord>(restored);
            EXPECT_EQ(typed ? typed->code : std::nullopt, code) << text;
            // A rebuilt subrecord without a code and a missing object both look like nullopt in
            // the check above, so the pointer is checked separately.
            EXPECT_EQ(restored != nullptr, code.has_value()) << text;
        }
    }
}

TEST(ClassNames, AreTheRegisteredNamesOfTheDynamicClass) {
    EXPECT_EQ(BaseObject::classNameOf<TestRecord>(), "TestRecord");
    // Held through a base pointer, so the name has to come from the object's dynamic class.
    std::shared_ptr<BaseObject> object = std::make_shared<TestSubRecord>();
    EXPECT_EQ(object->className(), "TestSubRecord");
    // TestRecord already has a registered name, and registering it again throws, so a class must
    // not appear in a second registered list.
    EXPECT_THROW(BaseObject::registerClasses<QVModelClassList<TestRecord>>(), std::logic_error);
}
