/*
 * Compares JSONDocument, whose values are read through JSONView, with the nlohmann DOM that
 * parseJSON builds. A text is parsed, then read back through toJSON or rebuilt by
 * throughAccessors, and both must equal the DOM; a view laid directly over a DOM value has to give
 * the same. Further cases cover repeated keys, views that survive a move, storage reused between
 * parses on a thread, depth limits, and strings with spare bytes behind their end.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

using platform::JSONDocument;
using platform::JSONView;

namespace {

// The value rebuilt through the view's accessors alone, a repeated key keeping its last value.
nlohmann::json throughAccessors(JSONView value) {
    // Each case calls the accessor that matches the type, so a wrong type or accessor shows up as
    // a value differing from the DOM.
    switch (value.type()) {
    case JSONView::Type::Null:
        return nullptr;
    case JSONView::Type::Boolean:
        return value.boolean();
    case JSONView::Type::Int64:
        return value.int64();
    case JSONView::Type::UInt64:
        return value.uint64();
    case JSONView::Type::Double:
        return value.number();
    case JSONView::Type::String:
        return std::string(value.string());
    case JSONView::Type::Array: {
        auto items = nlohmann::json::array();
        value.forEachElement([&](JSONView item) { items.push_back(throughAccessors(item)); });
        EXPECT_EQ(items.size(), value.size());
        return items;
    }
    case JSONView::Type::Object: {
        auto fields = nlohmann::json::object();
        value.forEachField([&](std::string_view key, JSONView field) {
            // Assignment overwrites, so for {"b":1,"b":2} the rebuilt object keeps 2, as the DOM
            // does.
            fields[std::string(key)] = throughAccessors(field);
        });
        // A repeated key has one entry in fields by now, and find has to return that same last
        // value. Sizes are not compared, because the view counts repeats and fields does not.
        for (const auto& [key, field] : fields.items())
            EXPECT_EQ(throughAccessors(*value.find(key)), field) << key;
        return fields;
    }
    }
    return nullptr;
}

} // namespace

TEST(JSONDocument, ReadsAsTheDOMDoesThroughEitherView) {
    for (const std::string text :
         {R"({"a":1,"b":-2,"c":1.5,"d":"x\u00e9\n\u0000y","e":[true,false,null],"f":{"g":[]}})",
          R"({"big":18446744073709551615,"small":-9223372036854775808,"e":1e-3})",
          R"({"b":{"x":1},"a":[1],"b":[2],"a":null})", R"({"k":[{"z":1,"y":2,"z":3}]})",
          R"([1,"two",[3],{"four":4}])", R"("text")", "0", "null",
          // nlohmann's parser reads these two, where simdjson stops.
          R"({"n":123456789012345678901234567890,"ok":true})", R"({"n":1e400,"m":[2e999]})"}) {
        auto dom = platform::parseJSON(text);
        auto document = JSONDocument::parse(text);
        ASSERT_TRUE(dom && document) << text;
        EXPECT_EQ(document->root().toJSON(), *dom) << text;
        EXPECT_EQ(throughAccessors(document->root()), *dom) << text;
        EXPECT_EQ(throughAccessors(JSONView(*dom)), *dom) << text;
    }
}

TEST(JSONDocument, ViewsSeeEveryFieldInOrderAndFindTheLastOfARepeatedKey) {
    auto document = JSONDocument::parse(R"({"id":1,"name":"a","id":"two","id":3.5})");
    ASSERT_TRUE(document);
    std::vector<std::string> keys;
    document->root().forEachField([&](std::string_view key, JSONView) { keys.emplace_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "id", "id"}));
    EXPECT_EQ(document->root().size(), 4u);
    auto id = document->root().find("id");
    ASSERT_TRUE(id);
    // The three values of id have different types, so the type alone tells which one find
    // returned.
    EXPECT_EQ(id->type(), JSONView::Type::Double);
    EXPECT_EQ(id->number(), 3.5);
    EXPECT_FALSE(document->root().find("missing"));
    EXPECT_FALSE(document->root().find("i"));
}

TEST(JSONDocument, ViewsOutliveMovesOfTheirDocument) {
    auto document = JSONDocument::parse(R"({"items":[{"title":"kept"}]})");
    ASSERT_TRUE(document);
    // The view is taken before the move and must keep reading storage that the move hands over, so
    // it cannot depend on the address of the JSONDocument object.
    const auto items = *document->root().find("items");
    std::vector<JSONDocument> documents;
    documents.push_back(std::move(*document));
    // Destroys the moved-from document, which must not free what the view still reads.
    document.reset();
    std::string title;
    items.forEachElement([&](JSONView item) { title = item.find("title")->string(); });
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(documents.front().root().toJSON(),
              nlohmann::json::parse(R"({"items":[{"title":"kept"}]})"));
}

// A document's storage is handed on to the next parse on the thread once the document goes:
// nothing of an earlier document, read by either parser, shows through a later one.
TEST(JSONDocument, ReadsOnlyItsOwnBytesAfterEarlierDocumentsOfEitherParser) {
    std::string large = "[0";
    for (int number = 1; number < 2000; ++number)
        large += "," + std::to_string(number);
    large += "]";
    // The order matters: short and long texts and both parsers are mixed, so a later case would
    // show remains of an earlier one.
    const struct {
        std::string text;
        nlohmann::json read;
    } cases[] = {
        {R"({"a":[1,2]})", nlohmann::json::parse(R"({"a":[1,2]})")},
        // Refused by simdjson, read by nlohmann's parser.
        {"[18446744073709551616]", nlohmann::json::parse("[18446744073709551616.0]")},
        {R"({"b":"c"})", nlohmann::json::parse(R"({"b":"c"})")},
        {large, nlohmann::json::parse(large)},
        {"[1e999]", nlohmann::json::parse("[null]")},
        {"7", 7},
        {"{}", nlohmann::json::object()},
    };
    // Each run on a thread of its own, whose spare no earlier test has filled.
    for (const bool keepEach : {false, true}) {
        std::thread([&] {
            std::vector<JSONDocument> kept;
            for (const auto& [text, read] : cases) {
                auto document = JSONDocument::parse(std::string_view(text));
                ASSERT_TRUE(document) << text;
                EXPECT_EQ(document->root().toJSON(), read) << text << " " << keepEach;
                // Without keepEach the document dies at the end of the turn and its storage is
                // free for the next parse; with it, all of them stay alive and must not share
                // storage.
                if (keepEach) kept.push_back(std::move(*document));
            }
            // When documents are kept, each case adds one, so kept[i] belongs to cases[i]. Reading
            // them again at the end shows whether later parses wrote into earlier documents.
            for (size_t i = 0; i < kept.size(); ++i)
                EXPECT_EQ(kept[i].root().toJSON(), cases[i].read) << cases[i].text;
        }).join();
    }
}

TEST(JSONDocument, RefusesWhatTheDOMRefuses) {
    const auto nested = [](size_t depth) {
        return std::string(depth, '[') + "1" + std::string(depth, ']');
    };
    for (const auto& bad : {std::string(), std::string("{\"a\":}"), std::string("[1,]"),
                            std::string("\"\xff\""), nested(platform::kMaxJSONDepth + 1)})
        EXPECT_FALSE(JSONDocument::parse(bad)) << bad;
    EXPECT_TRUE(JSONDocument::parse(nested(platform::kMaxJSONDepth)));
    EXPECT_FALSE(JSONDocument::parse(nested(3), 2));
    EXPECT_TRUE(JSONDocument::parse(nested(2), 2));
    // A bare number takes up no level, so it fits a limit of 0.
    EXPECT_TRUE(JSONDocument::parse("1", 0));
    // Empty arrays and objects count as a level like any other.
    for (const char* text : {"[]", "{}"})
        EXPECT_FALSE(JSONDocument::parse(text, 0)) << text;
    // Each text is three levels deep, with an empty array or object as the innermost one, so a
    // limit of 2 refuses what 3 admits.
    for (const char* text : {"[[[]]]", "[[{}]]", "{\"a\":[[]]}", "[1,[2,{}]]"}) {
        EXPECT_FALSE(JSONDocument::parse(text, 2)) << text;
        EXPECT_TRUE(JSONDocument::parse(text, 3)) << text;
    }
}

// A string is read in place when its buffer has room past its end: whatever lies there, left by
// a longer text before, is never part of the document.
TEST(JSONDocument, ReadsAStringUpToItsEndWhateverItsBufferHoldsPast) {
    // A read of nullopt marks a text that is incomplete on its own, though the characters in past
    // would complete it.
    const struct {
        std::string text;
        std::string past;
        std::optional<nlohmann::json> read;
    } cases[] = {
        {"12", "345", 12},
        {R"({"a":[1,2]})", ",3]}", nlohmann::json::parse(R"({"a":[1,2]})")},
        {R"("ab")", R"(cd")", "ab"},
        {R"("ab)", R"(")", std::nullopt},
        {"tru", "e", std::nullopt},
        {"[1.5", "]", std::nullopt},
    };
    for (const auto& [text, past, read] : cases) {
        for (const size_t spare : {size_t{0}, size_t{4096}}) {
            std::string bytes = text + past + std::string(spare, ' ');
            bytes.resize(text.size());
            // Makes sure the two rounds differ as meant: shrinking keeps the capacity, so a spare
            // of 4096 leaves at least 64 bytes of room, and a spare of 0 leaves fewer.
            ASSERT_EQ(bytes.capacity() - bytes.size() >= 64, spare > 0) << text;
            auto document = JSONDocument::parse(bytes);
            EXPECT_EQ(document.has_value(), read.has_value()) << text << " " << spare;
            if (document && read) {
                EXPECT_EQ(document->root().toJSON(), *read) << text;
            }
        }
    }
}
