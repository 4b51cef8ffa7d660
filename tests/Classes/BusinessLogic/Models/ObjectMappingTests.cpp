/*
 * Exercises the mapping layer through the test models: JSON text is read, an object is filled from
 * it, and its fields, dictionary form or archive are compared with what is expected. Checks of
 * single values go through expectCases, which starts each case with a known field value, so "not
 * taken" can be told from "taken" or "cleared". The TEST_P suites repeat their tests for each JSON
 * reader, since filling must not depend on how the text was parsed. Later tests cover key lookup,
 * repeated keys, objects filled in succession and the limit on keys.
 */
#include "tests/Classes/BusinessLogic/Models/MappingTestModels.h"

#include "Classes/BusinessLogic/Models/Mapping/DateMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"
#include "tests/support/JSONReaders.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

// One case: the JSON text of the value under the key, and the field's value after filling an
// object whose field held `start` (expected == start: the value was not taken), with each reader.
template <class V> struct Case {
    // Kept as raw JSON text, so that numbers outside the usual types, such as 1e400, and exact
    // spellings reach the reader unchanged.
    std::string value;
    V expected;
};

// Each case gets a new record, so no case sees what an earlier one left. A failed ASSERT ends this
// helper and skips its remaining cases, but the calling test continues.
template <class V>
void expectCases(V TestRecord::*field, const std::string& key, const V& start,
                 const std::vector<Case<V>>& cases) {
    for (const auto reader : qvtest::kJSONReaders) {
        qvtest::JSONTexts texts(reader);
        for (const auto& c : cases) {
            TestRecord record;
            record.*field = start;
            // As server bytes are read.
            auto properties = texts.read(R"({")" + key + R"(":)" + c.value + "}");
            ASSERT_TRUE(properties) << reader << " " << key << ": " << c.value;
            // A value of the wrong type must be passed over quietly; an exception here would
            // abandon the rest of the object's keys.
            ASSERT_NO_THROW(record.fillWithProperties(*properties))
                << reader << " " << key << ": " << c.value;
            EXPECT_EQ(record.*field, c.expected) << reader << " " << key << ": " << c.value;
        }
    }
}

using Text = std::optional<std::string>;
using Texts = std::optional<std::vector<std::string>>;
using Link = platform::OptionalURL;
using Date = std::optional<QVDate>;

// A text that does not parse gives an absent link, so the expected values in the tests must
// themselves be valid URLs.
Link mappingLink(const char* text) {
    return platform::URL::parse(text);
}

Date mappingDate(int64_t secondsSince1970) {
    return QVDate(std::chrono::seconds(secondsSince1970));
}

// Suites run once with each reader.
class RelationshipKinds : public qvtest::JSONReaderTest {};
class KeyPaths : public qvtest::JSONReaderTest {};
class Filling : public qvtest::JSONReaderTest {};
class Serialising : public qvtest::JSONReaderTest {};

} // namespace

// A TEST_P suite runs only with the parameters it is instantiated with, so a new suite needs a
// line like these to run at all.
INSTANTIATE_TEST_SUITE_P(Readers, RelationshipKinds, testing::ValuesIn(qvtest::kJSONReaders));
INSTANTIATE_TEST_SUITE_P(Readers, KeyPaths, testing::ValuesIn(qvtest::kJSONReaders));
INSTANTIATE_TEST_SUITE_P(Readers, Filling, testing::ValuesIn(qvtest::kJSONReaders));
INSTANTIATE_TEST_SUITE_P(Readers, Serialising, testing::ValuesIn(qvtest::kJSONReaders));

TEST(PlainKind, ReadsIntegersFromNumbersBooleansAndNumericTexts) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The start value 7 is not the result of any accepted case, so seeing 7 means the value was
    // refused. Fractions are cut toward zero (2.9 gives 2, "-8.5" gives -8), spaces around a
    // numeric text are allowed, and trailing letters are not. Numbers beyond 64 signed bits are
    // refused instead of being wrapped or clamped.
    expectCases<int64_t>(&TestRecord::count, "count", 7,
                         {{"1", 1},
                          {"-3", -3},
                          {"2.9", 2},
                          {"true", 1},
                          {"\"42\"", 42},
                          {"\" 12 \"", 12},
                          {"\"-8.5\"", -8},
                          {"\"12abc\"", 7},
                          {"\"abc\"", 7},
                          {"\"\"", 7},
                          {"null", 7},
                          {"[1]", 7},
                          {"{}", 7},
                          {"1e30", 7},
                          {"9223372036854775807", kMax},
                          {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                          {"18446744073709551615", 7},
                          {"-9223372036854775809", 7},
                          {"1e400", 7}});
    // 3000000000 exceeds the 32-bit maximum of 2147483647, so it must leave the field alone
    // instead of wrapping to a negative number. The lowest value, -2147483648, still fits.
    expectCases<int32_t>(&TestRecord::small, "small", 7,
                         {{"3000000000", 7}, {"-2147483648", -2147483648}, {"\"3000000000\"", 7}});
    // A negative number has no unsigned form and is refused, both as a number and as a text, while
    // the full 64-bit maximum is accepted.
    expectCases<uint64_t>(
        &TestRecord::size, "size", 7,
        {{"-1", 7}, {"\"-1\"", 7}, {"18446744073709551615", std::numeric_limits<uint64_t>::max()}});
}

TEST(PlainKind, ReadsBooleansAndDoubles) {
    // Starting from true makes each accepted false visible; the last three cases show values that
    // are not taken. The next call starts from false for the opposite reason.
    expectCases<bool>(&TestRecord::flag, "flag", true,
                      {{"false", false},
                       {"0", false},
                       {"\"0\"", false},
                       {"0.0", false},
                       {"\"abc\"", true},
                       {"null", true},
                       {"{}", true}});
    expectCases<bool>(&TestRecord::flag, "flag", false,
                      {{"true", true}, {"2", true}, {"\"1\"", true}});
    // The text "nan" is refused although common number parsers accept it; a stored NaN would not
    // even equal itself.
    expectCases<double>(
        &TestRecord::ratio, "ratio", 7,
        {{"1.5", 1.5}, {"3", 3.0}, {"\"2.25\"", 2.25}, {"null", 7}, {"\"nan\"", 7}, {"[]", 7}});
}

TEST(PlainKind, ReadsTextsAndListsAndClearsThemOnNull) {
    // Null clears an optional text, whereas a value of another type leaves the old one. The long
    // case needs storage beyond the string's own object.
    expectCases<Text>(&TestRecord::name, "name", "start",
                      {{"\"x\"", "x"},
                       {"\"a text longer than the one held, past any inline buffer\"",
                        "a text longer than the one held, past any inline buffer"},
                       {"\"\"", ""},
                       {"null", std::nullopt},
                       {"5", "start"},
                       {"[]", "start"},
                       {"{}", "start"}});
    // Elements that are not texts are skipped one by one: ["x", 1, null, "y"] gives x and y. A
    // value that is no list at all leaves the old list in place.
    expectCases<Texts>(&TestRecord::tags, "tags", std::vector<std::string>{"a"},
                       {{"[\"x\", \"y\"]", std::vector<std::string>{"x", "y"}},
                        {"[\"x\", 1, null, \"y\"]", std::vector<std::string>{"x", "y"}},
                        {"[]", std::vector<std::string>{}},
                        {"null", std::nullopt},
                        {"\"x\"", std::vector<std::string>{"a"}}});
}

TEST(URLKind, ReadsTextsThatAreURLsAndNothingElse) {
    const Link start = mappingLink("https://a.example/x");
    // The refused texts contain a space, a port above 65535, an unclosed bracket and a scheme
    // starting with a digit. Unlike texts and dates, a link is not cleared by null.
    expectCases<Link>(&TestRecord::link, "link", start,
                      {{"\"https://b.example/y?q=1\"", mappingLink("https://b.example/y?q=1")},
                       {"\"https://b.example/a b\"", start},
                       {"\"http://h:99999/\"", start},
                       {"\"http://[::1/\"", start},
                       {"\"1http://h/\"", start},
                       {"null", start},
                       {"5", start},
                       {"[\"https://b.example/\"]", start}});
    TestRecord record;
    record.link = mappingLink("https://b.example/y?q=1#f");
    // The link is written back whole, with query and fragment; once it is reset, the key is left
    // out instead of being written as null.
    EXPECT_EQ(record.dictionaryRepresentation()["link"], "https://b.example/y?q=1#f");
    record.link.reset();
    EXPECT_FALSE(record.dictionaryRepresentation().contains("link"));
}

// A text is kept as read and checked when first used: one that is no URL must read as absent
// everywhere a field left absent would, in the field, its JSON, archive, equality and hash.
TEST(URLKind, ATextThatIsNoURLReadsAsAbsentEverywhere) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://b.example/y?q=1#f", true},
        {"HTTPS://B.Example:8443/y", true},
        {"relative/path", true},
        {"", true},
        {"https://b.example/a b", false},
        {"http://h:99999/", false},
        {"http://[::1/", false},
        {"http://h/%zz", false},
        {"1http://h/", false},
    };
    // A record that was never filled is the yardstick: one given an invalid link must equal it and
    // have the same hash, while one given a valid link must differ in both.
    const TestRecord untouched;
    for (const auto reader : qvtest::kJSONReaders) {
        qvtest::JSONTexts texts(reader);
        for (const auto& [text, valid] : cases) {
            TestRecord record;
            record.fillWithProperties(texts(json{{"link", text}}.dump()));
            EXPECT_EQ(record.link.has_value(), valid) << reader << " " << text;
            const auto dictionary = record.dictionaryRepresentation();
            EXPECT_EQ(dictionary.contains("link"), valid) << reader << " " << text;
            // value() returns its default for a missing key as well, so the contains check before
            // it is what proves that the key is absent.
            EXPECT_EQ(dictionary.value("link", ""), valid ? text : "") << reader << " " << text;
            EXPECT_EQ(record == untouched, !valid) << reader << " " << text;
            EXPECT_EQ(record.hash() == untouched.hash(), !valid) << reader << " " << text;
            // The archive is written and read back as text, so the restored object must agree on
            // equality and also on whether it has a link.
            const auto restored = BaseObject::objectWithArchive(texts(record.archivedText()));
            ASSERT_TRUE(restored) << reader << " " << text;
            EXPECT_TRUE(*restored == record) << reader << " " << text;
            EXPECT_EQ(static_cast<const TestRecord&>(*restored).link.has_value(), valid)
                << reader << " " << text;
        }
    }
}

TEST(DateKinds, ReadServerDatesInGMTAndClearOnNull) {
    const Date start = mappingDate(1'000'000'000);
    // Only the exact pattern with a final Z is taken; fractions of a second, an offset, a bare day
    // and a number leave the start date. The accepted text is midnight GMT, 1488326400, plus 37230
    // seconds for 10:20:30.
    expectCases<Date>(&TestRecord::startDate, "start_date", start,
                      {{"\"2017-03-01T10:20:30Z\"", mappingDate(1'488'363'630)},
                       {"\"2017-03-01T10:20:30.123Z\"", start},
                       {"\"2017-03-01T10:20:30+01:00\"", start},
                       {"\"2017-03-05\"", start},
                       {"\"\"", start},
                       {"1488363630", start},
                       {"null", std::nullopt}});
    expectCases<Date>(
        &TestRecord::day, "day", start,
        {{"\"2017-03-05\"", mappingDate(1'488'672'000)}, {"\"2017-03-05T18:30:00Z\"", start}});
}

// A date has nanoseconds since 1970 in 64 bits: about 1678 to 2262. A valid text outside that
// (such as "9999-12-31", a common "no end") does not parse, by the formatter as by the direct
// reading, and leaves the field as it is.
TEST(DateKinds, LeaveTheFieldForYearsADateCannotHold) {
    const Date start = mappingDate(1'000'000'000);
    // 64-bit nanoseconds reach about 9,223,372,036 seconds to either side of 1970. The start of
    // 2262 is at 9,214,646,400 and fits; a year later is 9,246,182,400 and does not. The same
    // holds below zero for 1678 and 1677.
    expectCases<Date>(&TestRecord::startDate, "start_date", start,
                      {{"\"0001-01-01T00:00:00Z\"", start},
                       {"\"1677-01-01T00:00:00Z\"", start},
                       {"\"1678-01-01T00:00:00Z\"", mappingDate(-9'214'560'000)},
                       {"\"2262-01-01T00:00:00Z\"", mappingDate(9'214'646'400)},
                       {"\"2263-01-01T00:00:00Z\"", start},
                       {"\"9999-12-31T23:59:59Z\"", start}});
    expectCases<Date>(&TestRecord::day, "day", start,
                      {{"\"0001-01-01\"", start},
                       {"\"1677-01-01\"", start},
                       {"\"1678-01-01\"", mappingDate(-9'214'560'000)},
                       {"\"2262-01-01\"", mappingDate(9'214'646'400)},
                       {"\"2263-01-01\"", start},
                       {"\"9999-12-31\"", start}});
}

// A member field takes its date in place; a field behind a setter takes what read() gives. Both
// end the same from an empty field and from one that held a date, with each pattern.
TEST(DateKinds, FillTheFieldInPlaceAsThroughTheirReadValue) {
    // Besides well-formed dates the list has a day missing from the calendar (29 February 2017),
    // hour 24, a fraction, and values that are not texts. Each text runs with both patterns, so
    // one that suits the first is a refusal for the second.
    const std::vector<std::string> texts = {"\"2017-03-01T10:20:30Z\"",
                                            "\"2199-12-31T23:59:59Z\"",
                                            "\"1899-12-31T23:59:59Z\"",
                                            "\"1678-01-01T00:00:00Z\"",
                                            "\"2017-02-29T10:20:30Z\"",
                                            "\"2017-03-01T24:00:00Z\"",
                                            "\"2017-03-01\"",
                                            "\"2017-03-01T10:20:30.5Z\"",
                                            "\"\"",
                                            "1488363630",
                                            "true",
                                            "null",
                                            "{}"};
    for (const auto format : {ServerDateText::kFormat, std::string_view("yyyy-MM-dd")}) {
        const DateMappingKind kind(format);
        for (const auto reader : qvtest::kJSONReaders) {
            qvtest::JSONTexts values(reader);
            for (const auto& start : {Date(), mappingDate(1'000'000'000)}) {
                for (const auto& text : texts) {
                    SCOPED_TRACE(testing::Message() << format << " " << reader << " " << text);
                    const auto value = values.read(text);
                    ASSERT_TRUE(value);
                    Date throughRead = start;
                    // The outer optional says whether the value was taken, the inner one what the
                    // field becomes. Null is taken and gives an empty date; a refused value gives
                    // no outer value, so the start remains.
                    if (auto read = kind.read({}, *value)) throughRead = *read;
                    Date inPlace = start;
                    // assign() writes straight into the field, so on a refused value it must leave
                    // the earlier date untouched, not half changed.
                    kind.assign(inPlace, *value);
                    EXPECT_EQ(inPlace, throughRead);
                }
            }
        }
    }
}

TEST(DateKinds, WriteWithTheirOwnPatternWhateverTheProcessTimeZone) {
    // The default time zone is shared by the whole process, so it is remembered here and put back
    // at the end; otherwise later tests would run in Auckland time.
    const auto zone = platform::DateFormatter::defaultTimeZone();
    ASSERT_TRUE(platform::DateFormatter::setDefaultTimeZone("Pacific/Auckland"));
    TestRecord record;
    // This moment is 18:30 GMT on 5 March 2017, when it is already 6 March in Auckland. Formatting
    // in the process's zone would therefore give a different day.
    record.startDate = mappingDate(1'488'738'600);
    record.day = mappingDate(1'488'738'600);
    auto dictionary = record.dictionaryRepresentation();
    EXPECT_EQ(dictionary["start_date"], "2017-03-05T18:30:00Z");
    EXPECT_EQ(dictionary["day"], "2017-03-05");
    TestRecord read;
    read.fillWithProperties(dictionary);
    // Only startDate is compared, because "2017-03-05" has lost the time of day: day reads back as
    // midnight, 1488672000, not as 1488738600.
    EXPECT_EQ(read.startDate, record.startDate);
    platform::DateFormatter::setDefaultTimeZone(zone);
}

TEST(EnumerationKind, ReadsWordsOfTheTableOnly) {
    // Words are matched by case, so "cancel" is refused. The number 3 is refused too, although the
    // table gives that number to RSVP.
    expectCases<int32_t>(
        &TestRecord::action, "action", 2,
        {{"\"CANCEL\"", 4}, {"\"REQUEST_INVITE\"", 1}, {"\"cancel\"", 2}, {"null", 2}, {"3", 2}});
    // With a default word, null reads as it; a missing key still leaves the field.
    expectCases<int64_t>(&TestRecord::profileAction, "profile_action", 2,
                         {{"null", 0}, {"\"CONCIERGE_CHAT\"", 1}, {"\"OTHER\"", 2}, {"true", 2}});
    TestRecord record;
    record.profileAction = 2;
    record.fillWithProperties(json::object());
    EXPECT_EQ(record.profileAction, 2);
}

TEST(EnumerationKind, WritesTheLastWordOfANumberAndNullForTheDefault) {
    struct WriteCase {
        int32_t action;
        int64_t profileAction;
        json expectedAction;
        json expectedProfileAction;
    };
    // 5 belongs to two words and is written as the later one. The last row has numbers without a
    // word in either table, so both keys must be left out.
    for (const auto& c : std::vector<WriteCase>{{4, 2, "CANCEL", "USER_CHAT"},
                                                {5, 0, "ALSO_JOINED", nullptr},
                                                {0, 9, json(), json()}}) {
        TestRecord record;
        record.action = c.action;
        record.profileAction = c.profileAction;
        auto dictionary = record.dictionaryRepresentation();
        // A missing key reads as null here, so in the action column an expected null stands for an
        // absent key.
        EXPECT_EQ(dictionary.value("action", json()), c.expectedAction) << c.action;
        EXPECT_EQ(dictionary.contains("action"), !c.expectedAction.is_null()) << c.action;
        // For this field null is a value that really is written, for the default 0, so presence is
        // decided by the number: only 9 has no word.
        EXPECT_EQ(dictionary.contains("profile_action"), c.profileAction != 9);
        EXPECT_EQ(dictionary.value("profile_action", json()), c.expectedProfileAction);
    }
}

TEST(TransformKind, ReadsNullsThroughTheBlockAndWritesThroughTheReverse) {
    expectCases<uint64_t>(&TestRecord::announcement, "announcement_type", 2,
                          {{"null", 0}, {"\"Termination\"", 3}, {"\"Other\"", 2}, {"5", 2}});
    for (const auto& [value, expected] :
         std::vector<std::pair<uint64_t, json>>{{0, nullptr}, {2, "Hire"}, {3, "Termination"}}) {
        TestRecord record;
        record.announcement = value;
        auto dictionary = record.dictionaryRepresentation();
        // Needed before the lookup: on a non-const json, [] inserts a null for a missing key,
        // which would then match the null expected for 0.
        ASSERT_TRUE(dictionary.contains("announcement_type"));
        EXPECT_EQ(dictionary["announcement_type"], expected);
    }
    TestRecord record;
    record.announcement = 9;
    EXPECT_FALSE(record.dictionaryRepresentation().contains("announcement_type"));
}

TEST_P(RelationshipKinds, BuildNewNestedObjectsAndClearOnNull) {
    TestRecord record;
    // Elements that are not objects are skipped, so two children remain of the four elements and
    // the one titled "c" is at index 1.
    record.fillWithProperties(readJSON(R"({"child": {"title": "a", "note": "n"},
        "children": [{"title": "b"}, "junk", 3, {"title": "c"}]})"));
    ASSERT_TRUE(record.child);
    EXPECT_EQ(record.child->title, "a");
    ASSERT_TRUE(record.children);
    ASSERT_EQ(record.children->size(), 2u);
    EXPECT_EQ((*record.children)[1]->title, "c");

    // Nested objects are replaced, never merged into the existing ones.
    auto previous = record.child;
    record.fillWithProperties(readJSON(R"({"child": {"title": "b"}})"));
    // previous still holds the old child, so its address cannot be reused and the comparison
    // really proves that a new object was made.
    EXPECT_NE(record.child, previous);
    EXPECT_EQ(record.child->note, std::nullopt);

    // Values of another type leave the fields; null clears them.
    record.fillWithProperties(readJSON(R"({"child": "x", "children": {"title": "d"}})"));
    EXPECT_EQ(record.child->title, "b");
    EXPECT_EQ(record.children->size(), 2u);
    record.fillWithProperties(readJSON(R"({"child": null, "children": null})"));
    EXPECT_EQ(record.child, nullptr);
    EXPECT_EQ(record.children, std::nullopt);
}

TEST_P(RelationshipKinds, AreFilledAfterPlainFieldsAndThroughSetters) {
    // Filling "name" sets "own", then the items go through setItems, which overwrites it with the
    // first title. With the relationship filled first, "own" would remain.
    auto block = BaseObject::objectWithProperties<TestBlock>(
        readJSON(R"({"name": "own", "items": [{"title": "first"}, {"title": "second"}]})"));
    ASSERT_TRUE(block->items());
    EXPECT_EQ(block->items()->size(), 2u);
    EXPECT_EQ(block->name, "first");
    EXPECT_EQ(block->dictionaryRepresentation()["items"][1]["title"], "second");
}

TEST_P(KeyPaths, DottedPathsReadInsideNestedObjectsAndWriteNesting) {
    TestRecord record;
    record.fillWithProperties(readJSON(
        R"({"action_info": {"type": "RSVP"}, "keys": {"subscribeKey": "s", "publishKey": "p"}})"));
    EXPECT_EQ(record.actionType, "RSVP");
    EXPECT_EQ(record.subscribeKey, "s");
    EXPECT_EQ(record.publishKey, "p");
    auto dictionary = record.dictionaryRepresentation();
    // Two paths with the same parent must end up in one "keys" object; writing the second must not
    // replace what the first put there.
    EXPECT_EQ(dictionary["keys"], json::parse(R"({"subscribeKey": "s", "publishKey": "p"})"));
    EXPECT_EQ(dictionary["action_info"], json::parse(R"({"type": "RSVP"})"));

    // A parent that is not an object holds no nested key.
    record.fillWithProperties(readJSON(R"({"action_info": "RSVP", "keys": null})"));
    EXPECT_EQ(record.actionType, "RSVP");
    EXPECT_EQ(record.subscribeKey, "s");
}

// Keys of one length that share their first, middle and last bytes meet in the key table and
// are told apart there; an unmapped key among them fills nothing.
TEST_P(KeyPaths, KeysThatShareTheirEndsEachFillTheirOwnField) {
    using namespace ObjectMappingKinds;
    const ObjectMapping mapping({plain("aXbYc", &TestRecord::name),
                                 plain("aYbXc", &TestRecord::actionType),
                                 plain("aZbWc", &TestRecord::subscribeKey)});
    TestRecord record;
    // Uses the local table directly instead of the record's own. The keys arrive in the reverse of
    // the entries' order, after an unmapped one, so matching by position would fail.
    mapping.fill(record,
                 readJSON(R"({"aWbZc": "none", "aZbWc": "3", "aYbXc": "2", "aXbYc": "1"})"));
    EXPECT_EQ(record.name, "1");
    EXPECT_EQ(record.actionType, "2");
    EXPECT_EQ(record.subscribeKey, "3");
    EXPECT_EQ(record.publishKey, std::nullopt);
}

// Twins of every length differ in one byte, wherever in the key it lies: within the words the
// key table keeps of short keys, or in the middle of long ones, which it reads apart.
TEST_P(KeyPaths, TwinKeysOfEveryLengthDifferingInOneByteFillTheirOwnFields) {
    using namespace ObjectMappingKinds;
    // With length 3 and position 1 the keys are kkk and kqk, and the unmapped one is kzk. Lengths
    // 1 to 40 give 820 such pairs, each with a table of its own.
    for (size_t length = 1; length <= 40; ++length) {
        for (size_t at = 0; at < length; ++at) {
            const std::string key(length, 'k');
            std::string twin = key;
            twin[at] = 'q';
            std::string unmapped = key;
            unmapped[at] = 'z';
            const ObjectMapping mapping(
                {plain(key, &TestRecord::name), plain(twin, &TestRecord::actionType)});
            TestRecord record;
            // The first key is left out on purpose: neither its twin nor the unmapped key may
            // reach name. The next fill then shows that the key itself still works.
            mapping.fill(record, readJSON(json{{unmapped, "none"}, {twin, "2"}}.dump()));
            EXPECT_EQ(record.name, std::nullopt) << key << " " << twin;
            EXPECT_EQ(record.actionType, "2") << key << " " << twin;
            mapping.fill(record, readJSON(json{{key, "1"}}.dump()));
            EXPECT_EQ(record.name, "1") << key;
        }
    }
}

TEST_P(KeyPaths, ASubclassEntryReplacesTheInheritedOneSoAKeyFillsOneField) {
    TestSubRecord sub;
    sub.fillWithProperties(readJSON(R"({"id": "prof_1", "description": "d", "name": "n"})"));
    EXPECT_EQ(sub.code, "prof_1");
    EXPECT_EQ(sub.about, "d");
    EXPECT_EQ(sub.objectID, 0);
    EXPECT_EQ(sub.objectDescription, std::nullopt);
    EXPECT_EQ(sub.name, "n");

    // The inherited number is set by hand to show that it is not written: "id" now belongs to
    // code, so the dictionary has "prof_1" and not 5.
    sub.objectID = 5;
    auto dictionary = sub.dictionaryRepresentation();
    EXPECT_EQ(dictionary["id"], "prof_1");

    // The base class must still read "id" and "description" into its own fields; extending its
    // table for a subclass may not change it.
    TestRecord base;
    base.fillWithProperties(readJSON(R"({"id": 12, "description": "d"})"));
    EXPECT_EQ(base.objectID, 12);
    EXPECT_EQ(base.objectDescription, "d");
}

TEST_P(Filling, MergesPresentKeysAndIgnoresAnythingButAnObject) {
    TestRecord record;
    record.fillWithProperties(readJSON(R"({"name": "a", "count": 3})"));
    // Only the keys present are touched: count goes from 3 to 4 while name stays "a".
    record.fillWithProperties(readJSON(R"({"count": 4})"));
    EXPECT_EQ(record.name, "a");
    EXPECT_EQ(record.count, 4);

    for (const auto* text : {"null", "[]", "[{\"name\": \"b\"}]", "\"name\"", "12"}) {
        ASSERT_NO_THROW(record.fillWithProperties(readJSON(text)));
        EXPECT_EQ(record.name, "a") << text;
        auto fresh = BaseObject::objectWithProperties<TestRecord>(readJSON(text));
        // Without an error argument the call still returns an object for such input, with each
        // mapped field at its default.
        EXPECT_EQ(fresh->dictionaryRepresentation(), TestRecord().dictionaryRepresentation());
    }
}

TEST_P(Filling, AWholeAnswerThatIsNoObjectGivesAnError) {
    for (const auto* text : {"null", "[{\"name\": \"b\"}]", "\"text\"", "3"}) {
        // With an error argument, input that is no object gives a null result and an error, where
        // the other overload gives an empty object. The variable is new in each turn, so an error
        // cannot linger from the previous text.
        std::optional<QVError> error;
        EXPECT_EQ(BaseObject::objectWithProperties<TestRecord>(readJSON(text), error), nullptr);
        ASSERT_TRUE(error) << text;
        EXPECT_TRUE(error->is(kQVObjectMappingErrorDomain, kQVObjectMappingNotAnObjectError));
    }
    std::optional<QVError> error;
    auto record = BaseObject::objectWithProperties<TestRecord>(readJSON(R"({"name": "n"})"), error);
    EXPECT_FALSE(error);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "n");
}

TEST_P(Filling, AValueOfTheWrongTypeForEveryFieldNeverThrows) {
    const std::vector<json> odd = {
        nullptr, true, -1, 1.5, "text", json::array({1, "a"}), json::object({{"x", 1}})};
    for (const auto& value : odd) {
        // One odd value is placed under many keys at once, including "keys" and "action_info",
        // which are parents of dotted paths.
        json properties = json::object();
        for (const auto& entry :
             {"flag", "small", "count", "size", "ratio", "name", "tags", "action", "profile_action",
              "announcement_type", "action_info", "keys", "child", "children", "id", "description"})
            properties[entry] = value;
        const auto read = readJSON(properties.dump());
        TestRecord record;
        EXPECT_NO_THROW(record.fillWithProperties(read)) << value.dump();
        // The subclass reads "id" and "description" as texts where the base has its own fields for
        // them, so the same input takes other conversions.
        TestSubRecord sub;
        EXPECT_NO_THROW(sub.fillWithProperties(read)) << value.dump();
    }
}

// A repeated key counts once, with its last value, however the text was read: an earlier value
// the field could take never wins over a later one it cannot.
TEST_P(Filling, TheLastOfARepeatedKeyIsTheOneRead) {
    TestRecord record;
    // Repeated objects are not merged either: the second "keys" replaces the first, so
    // subscribeKey stays empty. The last "child" is a text, so the earlier object must not be
    // used.
    record.fillWithProperties(readJSON(R"({"name": "a", "count": 1, "name": "b",
        "keys": {"subscribeKey": "s"}, "keys": {"publishKey": "p", "publishKey": "q"},
        "child": {"title": "x"}, "child": "junk", "children": [], "children": [{"title": "y"}]})"));
    EXPECT_EQ(record.name, "b");
    EXPECT_EQ(record.count, 1);
    EXPECT_EQ(record.subscribeKey, std::nullopt);
    EXPECT_EQ(record.publishKey, "q");
    EXPECT_EQ(record.child, nullptr);
    ASSERT_TRUE(record.children);
    ASSERT_EQ(record.children->size(), 1u);
    EXPECT_EQ((*record.children)[0]->title, "y");
}

// Objects filled one after another, and inside one another, each read only their own keys.
TEST_P(Filling, AnObjectReadsNoKeyOfTheObjectFilledBeforeIt) {
    TestRecord first;
    first.fillWithProperties(readJSON(R"({"name": "a", "count": 3, "child": {"title": "x"}})"));
    TestRecord second;
    // The second object lacks "name" and "child", which the first had; its two children differ in
    // the same way, the latter being empty.
    second.fillWithProperties(readJSON(R"({"count": 4, "children": [{"title": "c"}, {}]})"));
    EXPECT_EQ(second.name, std::nullopt);
    EXPECT_EQ(second.count, 4);
    EXPECT_EQ(second.child, nullptr);
    ASSERT_TRUE(second.children);
    ASSERT_EQ(second.children->size(), 2u);
    EXPECT_EQ((*second.children)[0]->title, "c");
    EXPECT_EQ((*second.children)[1]->title, std::nullopt);
}

// Objects of one array mostly share their keys and order. Whatever keys the objects filled before
// had, and in whatever order, an object reads as it does on a thread that filled nothing before,
// and a subclass that maps the same keys elsewhere reads them into its own fields.
TEST_P(Filling, AnObjectReadsTheSameWhateverTheObjectsFilledBeforeIt) {
    std::string padding;
    for (int i = 0; i < 34; ++i)
        padding += R"("k)" + std::to_string(i) + R"(": 0, )";
    const std::vector<std::string> objects = {
        R"({"id": 1, "name": "a", "count": 3, "announcement_type": "Hire", "flag": true})",
        R"({"id": 2, "name": "b", "count": 4, "announcement_type": "Search", "flag": false})",
        R"({"count": 5, "id": 3, "flag": true, "name": "c"})",
        R"({"id": 4, "nome": "d", "count": 6, "announcement_typo": "Hire", "flag": true})",
        R"({"id": 5, "name": "e", "name": "f", "count": 7, "count": "x"})",
        R"({"idx": 6, "names": "g", "cnt": 8})",
        R"({"description": "about", "id": 7, "publishKey": "p", "keys": {"subscribeKey": "s"}})",
        R"({"id": 8, "child": {"id": 9, "title": "t"}, "children": [{}, {"id": 9, "title": "u", "note": "v"}]})",
        R"({"id": 10, "title": true, "note": 2})",
        R"({"id\u0000": 11, "name": "nul"})",
        "{" + padding + R"("name": "late", "count": 9})",
        "{" + padding + R"("count": 10, "name": "later"})",
        "{}"};
    const auto read = [&](const std::string& text, auto record) {
        record->fillWithProperties(readJSON(text));
        return record->dictionaryRepresentation();
    };
    std::vector<std::pair<json, json>> alone;
    for (const auto& object : objects) {
        // Each text gets a new thread, so nothing kept per thread can carry over from another
        // text. Joining at once keeps the results in the order of the objects and lets one thread
        // at a time touch the list.
        std::thread fresh([&] {
            alone.emplace_back(read(object, std::make_shared<TestRecord>()),
                               read(object, std::make_shared<TestSubRecord>()));
        });
        fresh.join();
    }
    for (const auto& before : objects) {
        // Pairs each of the 13 texts with each as its predecessor, itself included, which makes
        // 169 orders.
        for (size_t i = 0; i < objects.size(); ++i) {
            read(before, std::make_shared<TestRecord>());
            EXPECT_EQ(read(objects[i], std::make_shared<TestRecord>()), alone[i].first)
                << before << " then " << objects[i];
            // The same text was just read into a TestRecord, so anything remembered about its keys
            // must not send "id" or "description" to the base class's fields here.
            EXPECT_EQ(read(objects[i], std::make_shared<TestSubRecord>()), alone[i].second)
                << before << " then " << objects[i];
        }
    }
}

TEST(ObjectMappingLimits, AMappingOfMoreKeysThanItCanTrackIsRefusedWhenBuilt) {
    using namespace ObjectMappingKinds;
    ObjectMapping::Entries entries;
    // Keys k0 to k255 make exactly 256 and are accepted; k256 is one more and must throw. The
    // entries share a single field, so the limit counts keys, not fields.
    for (int key = 0; key < 256; ++key)
        entries.push_back(plain("k" + std::to_string(key), &TestRecord::name));
    EXPECT_NO_THROW(ObjectMapping{entries});
    entries.push_back(plain("k256", &TestRecord::name));
    EXPECT_THROW(ObjectMapping{entries}, std::logic_error);
}

TEST_P(Serialising, WritesOnlyFieldsThatHoldAValue) {
    auto dictionary = TestRecord().dictionaryRepresentation();
    // Plain numbers and flags are written even at zero, while empty optionals are left out.
    // "action" is missing because 0 has no word in its table; the two nulls are how the other word
    // fields write 0.
    EXPECT_EQ(dictionary, json::parse(R"({"id": 0, "flag": false, "small": 0, "count": 0,
        "size": 0, "ratio": 0.0, "profile_action": null, "announcement_type": null})"));

    TestRecord record;
    record.fillWithProperties(readJSON(R"({"name": "n", "tags": [], "children": [],
        "child": {"title": "t"}, "keys": {"publishKey": "p"}})"));
    dictionary = record.dictionaryRepresentation();
    EXPECT_EQ(dictionary["name"], "n");
    // An empty list counts as a value and is written as [], unlike a list that is absent.
    EXPECT_EQ(dictionary["tags"], json::array());
    EXPECT_EQ(dictionary["children"], json::array());
    // The nested child follows the same rule: its number is written as 0 and its empty note is
    // left out.
    EXPECT_EQ(dictionary["child"], json::parse(R"({"id": 0, "title": "t"})"));
    EXPECT_EQ(dictionary["keys"], json::parse(R"({"publishKey": "p"})"));
    EXPECT_FALSE(dictionary.contains("local"));
}
