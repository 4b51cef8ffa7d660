/*
 * Checks the parts of the PubSub client that work without a connection: URLs, names, retry delays,
 * the duplicate filter and the reading of a damaged answer. Each test calls one unit directly and
 * compares it with literal values, mostly from a table of cases. For URLs the whole text is
 * compared, which pins the exact form of a request.
 */
#include "Platform/Net/PubSub/PubSubBackoff.h"
#include "Platform/Net/PubSub/PubSubDuplicateFilter.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubSalvagedAnswer.h"
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

#include <gtest/gtest.h>

using platform::PubSubURLBuilder;

namespace {

// The values are picked for their characters: the spaces and the plus must come out as %20 and
// %2B, and the origin's trailing slash must not be doubled. The auth key goes in beside the
// configuration; an empty one adds no auth parameter.
PubSubURLBuilder builder(const std::string& authKey = {}) {
    platform::PubSubConfiguration configuration;
    configuration.origin = "https://ps.example/";
    configuration.subscribeKey = "sub c";
    configuration.publishKey = "pub-c";
    configuration.uuid = "member 1+2";
    configuration.presenceHeartbeatValue = 30;
    return PubSubURLBuilder(configuration, authKey);
}

TEST(PubSubURLs, EncodeEveryNameAndValueAndKeepListCommas) {
    struct Case {
        std::string url;
        std::string expected;
    };
    // Both parameters appear in each URL below; "member 1+2" has become member%201%2B2.
    const std::string common = "uuid=member%201%2B2&pnsdk=Quovana-CPP%2F1.0";
    // Names are escaped one by one and then joined, so the comma between them stays plain, while
    // the two UTF-8 bytes of the accented letter become %C3%A9. Without channels the path keeps a
    // lone "," so that the segments after it stay in place. A region of nullopt leaves tr out.
    for (const auto& c : std::vector<Case>{
             {builder().subscribe({"chat.1", "caf\xC3\xA9"}, {}, "0", std::nullopt),
              "https://ps.example/v2/subscribe/sub%20c/chat.1,caf%C3%A9/0?tt=0&heartbeat=30&" +
                  common},
             {builder("a+b=c").subscribe({}, {"cg-1", "cg-2"}, "17069876543210000", 12),
              "https://ps.example/v2/subscribe/sub%20c/,/0?tt=17069876543210000&tr=12&"
              "channel-group=cg-1,cg-2&heartbeat=30&" +
                  common + "&auth=a%2Bb%3Dc"},
             {builder().heartbeat({"room"}, {"cg"}),
              "https://ps.example/v2/presence/sub-key/sub%20c/channel/room/heartbeat?"
              "channel-group=cg&heartbeat=30&" +
                  common},
             {builder().leave({}, {"cg"}),
              "https://ps.example/v2/presence/sub-key/sub%20c/channel/,/leave?channel-group=cg&" +
                  common},
             {builder().publish("chat"),
              "https://ps.example/publish/pub-c/sub%20c/0/chat/0?" + common},
             {builder().channelGroup("cg", {{"add", PubSubURLBuilder::encodedList({"a b", "c"})}}),
              "https://ps.example/v1/channel-registration/sub-key/sub%20c/channel-group/cg?"
              "add=a%20b,c&" +
                  common},
             {builder().removeChannelGroup("cg"), "https://ps.example/v1/channel-registration/"
                                                  "sub-key/sub%20c/channel-group/cg/remove?" +
                                                      common},
             {builder().pushChannels("ab01", platform::PubSubPushType::FCM,
                                     {{"remove", PubSubURLBuilder::encodedList({"news"})}}),
              "https://ps.example/v1/push/sub-key/sub%20c/devices/ab01?remove=news&type=fcm&" +
                  common},
             {builder().removePushDevice("ab01", platform::PubSubPushType::APNS),
              "https://ps.example/v1/push/sub-key/sub%20c/devices/ab01/remove?type=apns&" + common},
         }) {
        // Compared as text, so the order counts: a call's own parameters come first, then uuid and
        // pnsdk, with auth last.
        EXPECT_EQ(c.url, c.expected);
    }
}

TEST(PubSubNames, AcceptWhatTheServiceAccepts) {
    using platform::PubSubNames;
    // Letters outside ASCII are accepted when their UTF-8 is complete, and 92 characters is the
    // longest length.
    for (const std::string& name : std::vector<std::string>{
             "chat", "chat.42", "cg-member_1", "caf\xC3\xA9", std::string(92, 'x'), "room-pnpres"})
        EXPECT_TRUE(PubSubNames::isValidName(name)) << name;
    // Lists of names are joined with commas, so a comma inside a name would read as two names.
    // "bad\xC3" ends in the first byte of a two-byte character and is refused as broken UTF-8.
    for (const std::string& name :
         std::vector<std::string>{"", "a,b", "a:b", "a*", "a/b", "a\\b", "a b", "tab\t",
                                  std::string(93, 'x'), "bad\xC3"})
        EXPECT_FALSE(PubSubNames::isValidName(name)) << name;
    // A UUID may hold a space and a colon, which names may not; an empty one or one with a line
    // break is refused.
    EXPECT_TRUE(PubSubNames::isValidUUID("member 42: iPad"));
    EXPECT_TRUE(PubSubNames::isValidUUID(std::string(46, 'x') + std::string(46, 'y')));
    EXPECT_FALSE(PubSubNames::isValidUUID(""));
    EXPECT_FALSE(PubSubNames::isValidUUID("new\nline"));
    // Only the "-pnpres" ending is taken off; a name without it comes back as it was.
    EXPECT_EQ(PubSubNames::baseName("room-pnpres"), "room");
    EXPECT_EQ(PubSubNames::baseName("room"), "room");
}

TEST(PubSubBackoff, DoublesToTheCapAndStartsOverAfterReset) {
    platform::PubSubBackoff backoff(1, 32);
    std::vector<double> delays;
    // The first delay is the minimum, 1; doubling reaches the cap of 32 on the sixth call, and the
    // last two calls stay there.
    for (int i = 0; i < 8; ++i)
        delays.push_back(backoff.nextDelay());
    EXPECT_EQ(delays, (std::vector<double>{1, 2, 4, 8, 16, 32, 32, 32}));
    // Doubling without a cap would pass the range of a double after about 1,024 steps and give
    // infinity, so this long run shows that the value stays at 32.
    for (int i = 0; i < 10'000; ++i)
        backoff.nextDelay();
    EXPECT_EQ(backoff.nextDelay(), 32);
    backoff.reset();
    EXPECT_EQ(backoff.nextDelay(), 1);
}

TEST(PubSubDuplicateFilter, AdmitsEachMessageOnceAndForgetsTheOldest) {
    platform::PubSubDuplicateFilter filter;
    // Both arguments make up the key: the repeated pair is refused, but "b" with the same "1" is
    // new.
    EXPECT_TRUE(filter.admit("a", "1"));
    EXPECT_FALSE(filter.admit("a", "1"));
    EXPECT_TRUE(filter.admit("b", "1"));
    // Adds as many new keys as the filter remembers, which pushes out the two from before the
    // loop. Numbering from 100 makes each key different.
    for (size_t i = 0; i < platform::PubSubDuplicateFilter::kRemembered; ++i)
        EXPECT_TRUE(filter.admit("c", std::to_string(100 + i)));
    // The first key has been forgotten; the latest are still known.
    EXPECT_TRUE(filter.admit("a", "1"));
    // This is the last key the loop added, 100 + kRemembered - 1, so it is still known and
    // refused.
    EXPECT_FALSE(
        filter.admit("c", std::to_string(100 + platform::PubSubDuplicateFilter::kRemembered - 1)));
}

} // namespace

// An answer read by its punctuation: brackets, quotes and escapes inside strings, or bytes that
// are not text, move nothing; broken punctuation or cursor salvages nothing.
TEST(PubSubSalvagedAnswer, ReadsTheCursorAndEachEnvelopeThatParsesAlone) {
    // The byte 0xFF cannot occur in UTF-8, so this envelope fails to parse although its brackets
    // and quotes balance.
    const std::string bad = "{\"c\":\"a\",\"d\":\"\xff\"}";
    struct Case {
        std::string body;
        // nullopt means that the whole answer is refused, whatever its envelopes look like.
        std::optional<std::string> cursor;
        size_t envelopes;
        size_t unreadable;
    };
    // In the first body the string holds "]}" and an escaped quote; a scan that ignored strings
    // would end the list there instead of finding one envelope. Damaged envelopes are counted as
    // long as the cursor can be read. A cursor of "0" or "abc", no cursor, an object in place of
    // the list, an unclosed list or a missing comma between members gives nothing.
    const std::vector<Case> cases = {
        {R"({"m":[{"c":"a","d":"x]},{\"y"}],"t":{"t":"17000000000000001","r":4}})",
         "17000000000000001", 1, 0},
        {" { \"t\" : {\"t\":\"17000000000000002\"} , \"m\" : [ " + bad +
             " , {\"c\":\"a\",\"d\":[1,{\"e\":\"[\"}]} ] } ",
         "17000000000000002", 1, 1},
        {"{\"t\":{\"t\":\"17000000000000003\"},\"m\":[" + bad + "," + bad + "]}",
         "17000000000000003", 0, 2},
        {"{\"t\":{\"t\":\"17000000000000004\"},\"m\":[]}", "17000000000000004", 0, 0},
        {"{\"t\":{\"t\":\"0\"},\"m\":[" + bad + "]}", std::nullopt, 0, 0},
        {"{\"t\":{\"t\":\"abc\"},\"m\":[]}", std::nullopt, 0, 0},
        {"{\"m\":[" + bad + "]}", std::nullopt, 0, 0},
        {"{\"t\":{\"t\":\"17000000000000005\"},\"m\":{}}", std::nullopt, 0, 0},
        {"{\"t\":{\"t\":\"17000000000000006\"},\"m\":[" + bad, std::nullopt, 0, 0},
        {"{\"t\":{\"t\":\"17000000000000007\"} \"m\":[]}", std::nullopt, 0, 0},
        {"not json \xff", std::nullopt, 0, 0},
        {"", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        const auto salvaged = platform::PubSubSalvagedAnswer::read(c.body, 64);
        // Must end the test on a mismatch, because after the next line both optionals are read
        // without another check.
        ASSERT_EQ(salvaged.has_value(), c.cursor.has_value()) << c.body;
        if (!salvaged) continue;
        EXPECT_EQ(salvaged->cursor.timetoken, *c.cursor) << c.body;
        EXPECT_EQ(salvaged->envelopes.size(), c.envelopes) << c.body;
        EXPECT_EQ(salvaged->unreadable, c.unreadable) << c.body;
    }
}
