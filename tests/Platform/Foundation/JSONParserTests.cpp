/*
 * Holds parseJSON to the values of nlohmann's own parser, and to refusing what is not JSON or is
 * nested too deep. Valid texts that simdjson refuses, such as those with a huge integer, go to a
 * fallback parser, so several cases add such a number to put the second path under the same rules.
 * The result is an optional that is empty on refusal.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"

#include <gtest/gtest.h>

#include <string>

using platform::parseJSON;

TEST(JSONParser, BuildsTheSameValueAsTheReferenceParser) {
    const std::string text =
        R"({"a":1,"b":-2,"c":1.5,"d":"x\u00e9\n","e":[true,false,null],"f":{"g":[]},)"
        R"("big":18446744073709551615})";
    auto parsed = parseJSON(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, nlohmann::json::parse(text));
}

TEST(JSONParser, KeepsTheLastOfDuplicatedKeys) {
    auto parsed = parseJSON(R"({"id":1,"id":2})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["id"], 2);
}

TEST(JSONParser, BuildsObjectsWhateverTheKeyOrderAndRepeats) {
    // The keys come sorted, unsorted and repeated, also inside nested values, and a repeat may
    // change the type: the second b in the fourth text turns an object into an array.
    for (const char* text : {R"({"a":1,"b":2,"c":3})", R"({"c":1,"a":2,"b":3})",
                             R"({"b":1,"a":2,"b":3})", R"({"b":{"x":1},"a":[1],"b":[2],"a":null})",
                             R"({"k":[{"z":1,"y":2,"z":3}],"k":{"a":{"b":1},"a":2}})"}) {
        auto parsed = parseJSON(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, nlohmann::json::parse(text)) << text;
    }
}

TEST(JSONParser, FallsBackWhereSimdjsonRefusesValidJSON) {
    auto bigInteger = parseJSON(R"({"n":123456789012345678901234567890,"ok":true})");
    ASSERT_TRUE(bigInteger);
    EXPECT_TRUE((*bigInteger)["ok"].get<bool>());
    EXPECT_TRUE((*bigInteger)["n"].is_number_float());
    EXPECT_EQ(*parseJSON(R"({"b":1,"a":2,"b":[3],"n":1e99999})"),
              nlohmann::json::parse(R"({"a":2,"b":[3],"n":null})"));
}

// An integer below the smallest 64-bit integer must not round onto it, where a 64-bit field
// would read it as that integer.
TEST(JSONParser, AnIntegerBelowTheSmallest64BitIntegerStaysBelowIt) {
    for (const char* text : {R"({"n":-9223372036854775809})", R"({"n":-9223372036854775809,)"
                                                              R"("m":1e400})"}) {
        auto parsed = parseJSON(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_TRUE((*parsed)["n"].is_number_float()) << text;
        // The value is -2^63 - 1, whose nearest double is -2^63 itself. It has to land on a
        // smaller double, the next one being 2048 lower.
        EXPECT_LT((*parsed)["n"].get<double>(), -0x1p63) << text;
    }
    // The smallest integer is in range and stays an exact integer, and the same value written with
    // a fraction stays at -2^63.
    auto smallest = parseJSON(R"([-9223372036854775808, -9223372036854775808.0, 1e400])");
    ASSERT_TRUE(smallest);
    EXPECT_EQ((*smallest)[0], INT64_MIN);
    EXPECT_EQ((*smallest)[1].get<double>(), -0x1p63);
}

TEST(JSONParser, ANumberBeyondTheRangeOfADoubleIsNullAndCostsNothingElse) {
    // Too large gives null and too small gives 0.0, while the same characters inside a string stay
    // as they are. The 400 nines pass the largest double, about 1.8e308, without an exponent.
    const std::string text =
        R"({"big":1e400,"small":-1E+400,"tiny":1e-400,"list":[1,2e999,3],"text":"1e400",)"
        R"("digits":)" +
        std::string(400, '9') + R"(,"ok":true})";
    auto parsed = parseJSON(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, nlohmann::json::parse(R"({"big":null,"small":null,"tiny":0.0,)"
                                             R"("list":[1,null,3],"text":"1e400",)"
                                             R"("digits":null,"ok":true})"));
    // A number that only looks huge inside a document that is not JSON keeps it invalid.
    for (const char* bad : {"[01e400]", "[1.e400]", "[1e400", "{\"a\" 1e400}"})
        EXPECT_FALSE(parseJSON(bad)) << bad;
}

TEST(JSONParser, RefusesDocumentsNestedBeyondTheLimitOnEitherPath) {
    auto nested = [](size_t depth, const std::string& inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    // The huge integer sends the document through the fallback parser.
    for (const std::string inner : {"1", "123456789012345678901234567890"}) {
        auto deepest = parseJSON(nested(platform::kMaxJSONDepth, inner));
        ASSERT_TRUE(deepest) << inner;
        EXPECT_TRUE(deepest->is_array());
        EXPECT_FALSE(parseJSON(nested(platform::kMaxJSONDepth + 1, inner))) << inner;
        EXPECT_FALSE(parseJSON(nested(100000, inner))) << inner;
        // Opening brackets alone are refused as well; input this deep must not exhaust the stack
        // before the limit is noticed.
        EXPECT_FALSE(parseJSON(std::string(100000, '[') + inner)) << inner;
    }
    // A caller that walks deep values without recursing may allow more.
    auto deeper = parseJSON(nested(5000, "1"), 10000);
    ASSERT_TRUE(deeper);
    EXPECT_TRUE(deeper->is_array());
    EXPECT_FALSE(parseJSON(nested(5000, "1"), 4999));
    EXPECT_FALSE(parseJSON(nested(3, "1"), 2));

    std::string objects;
    // The loop runs up to and including the limit, so the objects nest one level too deep.
    for (size_t i = 0; i <= platform::kMaxJSONDepth; ++i)
        objects += R"({"a":)";
    objects += "1" + std::string(platform::kMaxJSONDepth + 1, '}');
    EXPECT_FALSE(parseJSON(objects));
}

TEST(JSONParser, RejectsInvalidDocuments) {
    // Among these are a cut-off literal, text after a complete value and an escape that JSON does
    // not know.
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "\"\\x\""}) {
        EXPECT_FALSE(parseJSON(bad)) << bad;
    }
}
