/*
 * Checks how share content sent as JSON becomes a QVShareInfo with one item per channel, and how
 * three providers built on that object answer for a given activity type. The share helper asks the
 * text, link and HTML providers in turn and folds their answers into one Shared value, so a test
 * can compare everything an activity would receive with a single ==. A part left empty in an
 * expected Shared must be empty in the answer too, so the same comparison also catches content
 * handed out by mistake.
 */
#include "Classes/BusinessLogic/Models/Share/QVActivityType.h"
#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

namespace {

constexpr const char* kShareInfo = R"({"id": 0,
    "mail": {"id": 0, "title": "Subject", "html": "<p>Body</p>"},
    "facebook": {"id": 0, "text": "On Facebook", "link": "https://q.example.com/f"},
    "messages": {"id": 0, "text": "In a message", "link": "https://q.example.com/m"},
    "twitter": {"id": 0, "text": "On Twitter", "link": "https://q.example.com/t"},
    "other": {"id": 0, "text": "Anywhere", "link": "https://q.example.com/o"}})";

std::shared_ptr<QVShareInfo> shareInfo(const char* text) {
    return BaseObject::objectWithProperties<QVShareInfo>(json::parse(text));
}

std::optional<QVActivityItem> shareText(const char* value) {
    return QVActivityItem(std::string(value));
}

std::optional<QVActivityItem> shareLink(const char* value) {
    // The parse result is dereferenced without a check, so the literal passed in must be a valid
    // URL.
    return QVActivityItem(*platform::URL::parse(value));
}

// What the three providers, made in the screens' order, give one activity.
struct Shared {
    std::optional<QVActivityItem> text;
    std::optional<QVActivityItem> link;
    std::optional<QVActivityItem> html;
    std::optional<std::string> subject;

    // Memberwise comparison: an empty optional equals only another empty one, so Shared{} matches
    // just when no provider gave an item or a subject.
    bool operator==(const Shared&) const = default;
};

Shared share(const std::shared_ptr<QVShareInfo>& info, std::string_view activityType) {
    QVTextActivityItemProvider textProvider(info);
    QVURLActivityItemProvider urlProvider(info);
    QVHTMLActivityItemProvider htmlProvider(info);
    // The order here fixes the indices used below: 0 is text, 1 is link, 2 is HTML. The calls go
    // through the base class, as they would for a caller holding a mixed list.
    const std::vector<const QVActivityItemProvider*> providers = {&textProvider, &urlProvider,
                                                                  &htmlProvider};
    Shared shared;
    shared.text = providers[0]->itemForActivityType(activityType);
    shared.link = providers[1]->itemForActivityType(activityType);
    shared.html = providers[2]->itemForActivityType(activityType);
    for (const auto* provider : providers) {
        if (auto subject = provider->subjectForActivityType(activityType)) {
            // This tests whether an earlier provider already gave a subject, not whether it had
            // any text, so two empty subjects would fail as well.
            EXPECT_FALSE(shared.subject) << "two subjects";
            shared.subject = subject;
        }
    }
    return shared;
}

} // namespace

TEST(QVShareInfo, RoundTripsEveryChannel) {
    qvtest::expectRoundTrip({"QVShareInfo", qvtest::makeObject<QVShareInfo>, kShareInfo, "",
                             qvtest::fields<QVShareInfo>([](const QVShareInfo& info) {
                                 ASSERT_TRUE(info.mailItem && info.twitterItem && info.otherItem);
                                 EXPECT_EQ(info.mailItem->title, "Subject");
                                 EXPECT_EQ(info.twitterItem->link,
                                           platform::URL::parse("https://q.example.com/t"));
                             })});
}

TEST(QVShareInfo, AMissingChannelLeavesOnlyThatChannelEmpty) {
    // Twitter is present but holds a string, and must end up as empty as mail and messages, which
    // are not sent at all. The two valid channels must still be read.
    auto info = shareInfo(
        R"({"facebook": {"text": "F"}, "other": {"text": "O"}, "twitter": "not an object"})");
    EXPECT_FALSE(info->twitterItem);
    EXPECT_FALSE(info->mailItem);
    EXPECT_FALSE(info->messagesItem);
    ASSERT_TRUE(info->facebookItem && info->otherItem);
    EXPECT_EQ(info->facebookItem->text, "F");
}

TEST(ActivityItemProviders, HandEachChannelTheItemWrittenForIt) {
    struct Case {
        std::string_view activityType;
        Shared shared;
    };
    auto info = shareInfo(kShareInfo);
    // Mail differs from the rest: its body comes from the HTML provider, its title becomes the
    // subject, and text and link stay empty. The notes type matches no named channel and so gets
    // the "other" item.
    for (const auto& c : std::vector<Case>{
             {kQVActivityTypePostToFacebook,
              {shareText("On Facebook"), shareLink("https://q.example.com/f"), {}, {}}},
             {kQVActivityTypePostToTwitter,
              {shareText("On Twitter"), shareLink("https://q.example.com/t"), {}, {}}},
             {kQVActivityTypeMessage,
              {shareText("In a message"), shareLink("https://q.example.com/m"), {}, {}}},
             {kQVActivityTypeMail, {{}, {}, shareText("<p>Body</p>"), "Subject"}},
             {"com.example.notes",
              {shareText("Anywhere"), shareLink("https://q.example.com/o"), {}, {}}},
         }) {
        EXPECT_TRUE(share(info, c.activityType) == c.shared) << c.activityType;
    }
}

TEST(ActivityItemProviders, AChannelTheServerLeftOutGetsNothingNotTheGenericItem) {
    // Twitter and mail have channels of their own, so their absence must give nothing rather than
    // "Anywhere". The rule holds within a channel too: Facebook has text but no link, and the link
    // of "other" must not fill the gap.
    auto info = shareInfo(R"({"other": {"text": "Anywhere", "link": "https://q.example.com/o"},
                              "facebook": {"text": "Text only"}})");
    EXPECT_TRUE(share(info, kQVActivityTypePostToTwitter) == Shared{});
    EXPECT_TRUE(share(info, kQVActivityTypeMail) == Shared{});
    EXPECT_TRUE(share(info, kQVActivityTypePostToFacebook) ==
                (Shared{shareText("Text only"), {}, {}, {}}));
    // A null share info is accepted by all three providers and gives an empty answer.
    EXPECT_TRUE(share(nullptr, kQVActivityTypeMessage) == Shared{});
}

TEST(ActivityItemProviders, PlaceholdersAreTheGenericTextAndLinkAndTheMailBody) {
    auto info = shareInfo(kShareInfo);
    // A placeholder is asked for without an activity type, so no channel can be picked: text and
    // link come from "other", and the HTML comes from the mail item.
    EXPECT_EQ(QVTextActivityItemProvider(info).placeholderItem(), shareText("Anywhere"));
    EXPECT_EQ(QVURLActivityItemProvider(info).placeholderItem(),
              shareLink("https://q.example.com/o"));
    EXPECT_EQ(QVHTMLActivityItemProvider(info).placeholderItem(), shareText("<p>Body</p>"));
    auto empty = shareInfo("{}");
    EXPECT_EQ(QVTextActivityItemProvider(empty).placeholderItem(), std::nullopt);
    EXPECT_EQ(QVHTMLActivityItemProvider(empty).placeholderItem(), std::nullopt);
}
