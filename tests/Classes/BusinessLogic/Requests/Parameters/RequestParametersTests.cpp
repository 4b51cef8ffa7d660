/*
 * Checks that request parameters written as text can be read back into typed values. The first
 * test covers the joining and splitting of comma-separated lists; the second fills parameter
 * objects through their mappings and looks at how odd input is treated.
 */
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVAddUsersToGroupChatRequestParameters.h"
#include "Classes/BusinessLogic/Requests/Parameters/Feed/QVFeedRequestParameters.h"
#include "Classes/BusinessLogic/Requests/Parameters/QVCommaSeparatedText.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

TEST(QVCommaSeparatedText, JoinsAndSplitsInOrder) {
    struct Case {
        std::vector<std::string> elements;
        std::string text;
    };
    // Empty text splits into no elements, not into one empty element. Empty elements elsewhere
    // keep their place: "a,,c" gives back three and ",b" gives two.
    for (const auto& c : std::vector<Case>{{{}, ""},
                                           {{"a"}, "a"},
                                           {{"a", "b", "c"}, "a,b,c"},
                                           {{"a", "", "c"}, "a,,c"},
                                           {{"", "b"}, ",b"}}) {
        EXPECT_EQ(QVCommaSeparatedText::join(c.elements), c.text);
        EXPECT_EQ(QVCommaSeparatedText::split(c.text), c.elements) << c.text;
    }
}

// The texts these parameters write read back as the values they came from.
TEST(QVRequestParametersReading, TextFormsReadBackAsTheirValues) {
    struct Case {
        json testData;
        std::optional<bool> testMode;
    };
    for (const auto& c : std::vector<Case>{{"true", true},
                                           {"false", false},
                                           {true, true},
                                           {0, false},
                                           {"maybe", std::nullopt},
                                           {json::array(), std::nullopt}}) {
        // A new object per case means testMode starts out empty, so "maybe" and the array must
        // leave it that way rather than turn into false. The number 0 does count as false.
        QVFeedRequestParameters parameters;
        QVFeedRequestParameters::objectMapping().fill(parameters,
                                                      nlohmann::json{{"testData", c.testData}});
        EXPECT_EQ(parameters.testMode, c.testMode) << c.testData;
    }

    QVAddUsersToGroupChatRequestParameters members;
    members.mapping().fill(members, nlohmann::json{{"members", "u-1,u-2"}});
    EXPECT_EQ(members.userIDs, (std::vector<std::string>{"u-1", "u-2"}));
    EXPECT_EQ(members.dictionaryRepresentation(), json({{"members", "u-1,u-2"}}));
    // A value of the wrong type leaves the earlier list in place, whereas the null below clears
    // it. Once cleared, the "members" key is left out of the dictionary instead of being written
    // as null.
    members.mapping().fill(members, nlohmann::json{{"members", 12}});
    EXPECT_EQ(members.userIDs, (std::vector<std::string>{"u-1", "u-2"}));
    members.mapping().fill(members, nlohmann::json{{"members", nullptr}});
    EXPECT_FALSE(members.userIDs);
    EXPECT_EQ(members.dictionaryRepresentation(), json::object());
}

} // namespace
