#include "Platform/Foundation/JSONParser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

    std::string deep(1500, '[');
    deep += std::string(1500, ']');
    auto nested = parseJSON(deep);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(nested->is_array());
}

TEST(JSONParser, RejectsInvalidDocuments) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "\"\\x\""}) {
        EXPECT_FALSE(parseJSON(bad)) << bad;
    }
}
