/*
 * Checks how a dotted path picks a value out of an answer. The same table is run over two
 * representations of one text, so both must agree on what is found and what is not.
 */
#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"

#include <gtest/gtest.h>

using nlohmann::json;

TEST(QVAnswerKey, APathReadsThroughObjectsAndFindsNothingElsewhere) {
    const std::string text = R"({"obj": {"id": 1, "a": {"b": "deep"}}, "list": [1],
                                 "text": "t", "null": null})";
    const json answer = json::parse(text);
    const auto document = platform::JSONDocument::parse(text);
    ASSERT_TRUE(document);
    struct Case {
        std::string path;
        json expected;
    };
    // Read in the client's DOM and in the document the HTTP layer parses.
    for (const platform::JSONView read : {platform::JSONView(answer), document->root()}) {
        // Only objects are stepped into: "list.0" does not index the array and "text.length" finds
        // nothing in a string. An empty path gives the whole answer, but the trailing dot in
        // "obj." finds nothing.
        for (const auto& c : std::vector<Case>{
                 {"", answer},
                 {"obj", answer["obj"]},
                 {"obj.a.b", "deep"},
                 {"obj.missing", nullptr},
                 {"text.length", nullptr},
                 {"list.0", nullptr},
                 {"null.x", nullptr},
                 {"obj.", nullptr},
             }) {
            // After toJSON() a value that was not found compares equal to null.
            EXPECT_EQ(QVAnswerKeyPath::valueAt(read, c.path).toJSON(), c.expected) << c.path;
        }
    }
    EXPECT_TRUE(QVAnswerKeyPath::valueAt(json::array({1}), "obj").isNull());
    EXPECT_EQ(QVAnswerKey("approval.approvalId").view(), "approval.approvalId");
}
