#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

TEST(QVAnswerKey, APathReadsThroughObjectsAndFindsNothingElsewhere) {
    const json answer = json::parse(R"({"obj": {"id": 1, "a": {"b": "deep"}}, "list": [1],
                                        "text": "t", "null": null})");
    struct Case {
        std::string path;
        json expected;
    };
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
        EXPECT_EQ(QVAnswerKeyPath::valueAt(answer, c.path), c.expected) << c.path;
    }
    EXPECT_EQ(QVAnswerKeyPath::valueAt(json::array({1}), "obj"), nullptr);
    EXPECT_EQ(QVAnswerKey("approval.approvalId").view(), "approval.approvalId");
}
