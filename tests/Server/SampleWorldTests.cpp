#include "Platform/UI/Image.h"
#include "Server/Content/ContentCatalogue.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "tests/Server/ServerTestFixture.h"

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>

namespace qvtest {
namespace {

using SampleWorld = ServerTestFixture;

// The payload of a member's GET, or the whole answer where it has none.
nlohmann::json payloadOf(const platform::HTTPResponse& response) {
    auto body = nlohmann::json::parse(response.body, nullptr, false);
    return body.contains("payload") ? body["payload"] : body;
}

int difference(const std::array<uint8_t, 4>& a, const std::array<uint8_t, 4>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Of the places where a row of pixels crosses from one colour to a very different one within
// three pixels, the share that do it in one step, with no pixel of a colour between: every one
// of them in a picture drawn aliased, few in one drawn smooth.
double hardEdgeShare(const platform::Image& picture) {
    int strongest = 0;
    for (int y = 0; y < picture.pixelHeight(); ++y)
        for (int x = 2; x < picture.pixelWidth(); ++x)
            strongest =
                std::max(strongest, difference(*picture.pixelAt(x - 2, y), *picture.pixelAt(x, y)));
    int crossings = 0;
    int hard = 0;
    for (int y = 0; y < picture.pixelHeight(); ++y)
        for (int x = 2; x < picture.pixelWidth(); ++x) {
            const auto before = *picture.pixelAt(x - 2, y);
            const auto middle = *picture.pixelAt(x - 1, y);
            const auto after = *picture.pixelAt(x, y);
            const int across = difference(before, after);
            if (across * 2 < strongest) continue;
            ++crossings;
            if (std::min(difference(middle, before), difference(middle, after)) * 10 < across)
                ++hard;
        }
    return crossings == 0 ? 0 : double(hard) / crossings;
}

// An event's header and a news page's banner fill the phone's width (375 points at twice as
// many pixels) and a good part of its height: their pictures come at that size and smooth.
TEST_F(SampleWorld, PicturesComeSmoothAtTheSizeAPhoneShowsThem) {
    const auto& catalogue = sampleServer->context().catalogue;
    const auto& event = catalogue.find("event_0001")->object;
    const auto& news = *catalogue.find("news_0001");
    struct Case {
        const char* what;
        std::string url;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {"an event's header", event.value("avatar", ""), 750, 640},
        {"a news page's banner", news.reference.value("headerImageUrl", ""), 750, 560},
        {"a news cover", news.imageURL, 750, 422},
        {"a member's avatar",
         sampleServer->origin() + "/media/avatar/" + member(1).profileID + ".png", 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.url.empty());
        const auto response = fetch(c.url);
        ASSERT_EQ(response.statusCode, 200) << c.url;
        const auto picture = platform::Image::decode(response.body);
        ASSERT_TRUE(picture && picture->hasPixels()) << c.url;
        EXPECT_GE(picture->pixelWidth(), c.width);
        EXPECT_GE(picture->pixelHeight(), c.height);
        EXPECT_LT(hardEdgeShare(*picture), 0.5) << c.url;
    }
}

// Every ranking names the year it was published in, is no newer than the world it belongs to,
// and says more than its title.
TEST_F(SampleWorld, RankingsNameTheYearTheyCameOutIn) {
    auto& context = sampleServer->context();
    const auto worldYear = server::ServerTime::dateText(context.worldTime).substr(0, 4);
    const auto rankings = context.catalogue.ofType("RANKING");
    ASSERT_FALSE(rankings.empty());
    for (const auto* ranking : rankings) {
        const auto& object = ranking->object;
        const std::string published = object.value("published", "");
        ASSERT_GE(published.size(), 4u) << ranking->title;
        EXPECT_TRUE(ranking->title.ends_with(" " + published.substr(0, 4)))
            << ranking->title << " published " << published;
        EXPECT_LE(published.substr(0, 4), worldYear) << ranking->title;
        EXPECT_NE(object.value("description", ""), object.value("name", "")) << ranking->title;
    }
}

// The first member's many group chats read as groups people make, each named once, and no chat
// the member wrote in last counts his own conversation's earlier messages as new.
TEST_F(SampleWorld, ChatsHaveNamesOfTheirOwnAndReadMarksBeforeOwnMessages) {
    for (size_t index : {0, 1, 2}) {
        auto client = signedIn(index, "member-" + std::to_string(index));
        std::set<std::string> names;
        std::string from;
        for (int page = 0; page < 5; ++page) {
            const auto answer =
                payloadOf(send(platform::HTTPMethod::GET,
                               "messenger/list2/?limit=50" + (from.empty() ? "" : "&from=" + from),
                               "", client->token()));
            if (!answer.contains("chats") || answer["chats"].empty()) break;
            for (const auto& chat : answer["chats"]) {
                const std::string name = chat.value("displayName", "");
                if (chat.value("isGroupChat", false)) {
                    // Not numbered, as "Working group 12" was.
                    EXPECT_FALSE(!name.empty() &&
                                 std::isdigit(static_cast<unsigned char>(name.back())))
                        << name;
                    EXPECT_TRUE(names.insert(name).second) << "two groups named " << name;
                }
                if (chat.contains("lastSender") &&
                    chat["lastSender"].value("profileId", "") == member(index).profileID) {
                    EXPECT_EQ(chat.value("newMessageCount", -1), 0)
                        << member(index).email << " wrote last in " << name;
                }
            }
            from = answer["chats"].back().value("displayTimeMicro", "");
        }
        if (index == 0) {
            EXPECT_GT(names.size(), 50u);
        }
    }
}

// A member who has just signed up has no last visit for the feed's strip to count from.
TEST_F(SampleWorld, ANewMemberIsWelcomedNotToldOfNewItemsSinceALastVisit) {
    const auto wizard = payloadOf(send(platform::HTTPMethod::POST, "wizard/QVSUW_STEP0200_NAME/",
                                       "email=first.day%40newcomers.example&firstName=Maelle&"
                                       "lastName=Quist&password=Harbour-Lights-81"));
    const std::string token = wizard["wizardData"].value("token", "");
    ASSERT_FALSE(token.empty()) << wizard.dump();
    const auto stream =
        payloadOf(send(platform::HTTPMethod::GET, "notifications/?filter=STREAM", "", token));
    ASSERT_FALSE(stream["records"].empty()) << stream.dump();
    for (const auto& record : stream["records"]) {
        const auto text = record.dump();
        EXPECT_EQ(text.find("since your last visit"), std::string::npos) << text;
    }
}

} // namespace
} // namespace qvtest
