/*
 * Checks how firms, rankings, ranked items and syndicates are read from server JSON, written back
 * as JSON and shrunk to compact references. The round-trip table hands JSON texts and typed field
 * checks to a shared helper, while the other tests build objects directly and compare fields or
 * the whole written JSON. Two tests fill an existing object a second time to see derived values
 * follow the new data. Expectations that name a calendar day or year run on a fixture that sets
 * the device locale and time zone before the test and resets them after it.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicateDocument.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "tests/Classes/BusinessLogic/Models/FeedContent/DeviceDatesTest.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

namespace {

// The optional result compares directly with optional link fields. An empty result would equal an
// unset field, so a check proves something only when the text parses as a URL.
std::optional<platform::URL> firmRankingLink(const char* text) {
    return platform::URL::parse(text);
}

// Counts from 1970 in GMT, so the expected instant does not move with the device's time zone.
QVDate firmRankingDate(int64_t secondsSince1970) {
    return QVDate(std::chrono::seconds(secondsSince1970));
}

} // namespace

TEST(ContentModels, RoundTripFirmsRankingsAndSyndicates) {
    // The ranking row alone carries a second JSON text, because its items come back with a
    // different unique_id and type than they arrived with.
    const std::vector<qvtest::RoundTripCase> cases = {
        {"QVFirm", qvtest::makeObject<QVFirm>,
         R"({"id": 5, "unique_id": "firm_1", "slug": "acme", "type": "FIRM",
             "name": "Acme Capital", "country": "Switzerland", "city": "Zurich",
             "about": "Asset manager", "avatar": "https://img.example.com/acme.png",
             "website": "https://acme.example.com/",
             "members": [{"id": 0, "unique_id": "prof_1", "type": "PROFILE", "title": "Ann Lee",
                          "firm_logo": "https://img.example.com/f.png"}],
             "jobs": [{"id": 0, "unique_id": "job_1", "type": "JOB", "title": "Analyst"}],
             "tags": [{"id": 0, "name": "Equities", "slug": "eq", "unique_id": "eq"}]})",
         "", qvtest::fields<QVFirm>([](const QVFirm& firm) {
             EXPECT_EQ(firm.imageURL, firmRankingLink("https://img.example.com/acme.png"));
             EXPECT_EQ(firm.websiteURL, firmRankingLink("https://acme.example.com/"));
             // The lists are pointers that may be unset, so this assertion ends the check before
             // any of them is dereferenced. The attributes list is filled from the JSON key tags.
             ASSERT_TRUE(firm.members && firm.jobs && firm.attributes);
             ASSERT_EQ(firm.members->size(), 1u);
             EXPECT_EQ(firm.members->front()->firmLogoURL,
                       firmRankingLink("https://img.example.com/f.png"));
             EXPECT_EQ(firm.jobs->front()->title, "Analyst");
             EXPECT_EQ(firm.attributes->front()->uniqueID, "eq");
             EXPECT_EQ(firm.location(), "Zurich, Switzerland");
         })},
        // "description" is the ranking's own text; the ranked items stand for profiles.
        {"QVRanking", qvtest::makeObject<QVRanking>,
         R"({"id": 0, "unique_id": "rank_1", "type": "RANKING", "name": "Top 40",
             "description": "The list", "brief_description": "Short",
             "published": "2016-06-30T12:00:00Z", "image": "https://img.example.com/cover.png",
             "listitem_set": [{"id": 0, "name": "Ann Lee", "professional_headline": "CIO",
                 "profile_unique_id": "prof_1", "unique_id": "item_9", "type": "ITEM",
                 "firm_name": "Acme", "firm_unique_id": "firm_1",
                 "avatar": "https://img.example.com/a.png",
                 "firm_logo": "https://img.example.com/f.png", "rank": 3}]})",
         R"({"id": 0, "unique_id": "rank_1", "type": "RANKING", "name": "Top 40",
             "description": "The list", "brief_description": "Short",
             "published": "2016-06-30T12:00:00Z", "image": "https://img.example.com/cover.png",
             "listitem_set": [{"id": 0, "name": "Ann Lee", "professional_headline": "CIO",
                 "profile_unique_id": "prof_1", "unique_id": "prof_1", "type": "PROFILE",
                 "firm_name": "Acme", "firm_unique_id": "firm_1",
                 "avatar": "https://img.example.com/a.png",
                 "firm_logo": "https://img.example.com/f.png", "rank": 3}]})",
         qvtest::fields<QVRanking>([](const QVRanking& ranking) {
             EXPECT_EQ(ranking.about, "The list");
             EXPECT_EQ(ranking.objectDescription, std::nullopt);
             // 2016-06-30T12:00:00Z is 1,467,288,000 seconds after the start of 1970.
             EXPECT_EQ(ranking.publishDate, firmRankingDate(1'467'288'000));
             ASSERT_TRUE(ranking.items);
             const auto& item = *ranking.items->front();
             // The item arrives as item_9 of type ITEM, but profile_unique_id takes over as its
             // identity: prof_1 becomes both the unique ID and the cache ID, and the type turns
             // into PROFILE.
             EXPECT_EQ(item.uniqueID, "prof_1");
             EXPECT_EQ(item.cacheUniqueID(), "prof_1");
             EXPECT_EQ(item.type, "PROFILE");
             EXPECT_EQ(item.rank, 3u);
         })},
        {"QVSyndicate", qvtest::makeObject<QVSyndicate>,
         R"({"id": 0, "unique_id": "syn_1", "type": "SYNDICATE", "access_status": "PENDING",
             "title": "Fund I", "summary": "Growth", "status": "Open",
             "target_close_date": "2014-12-29T12:00:00Z", "created": "2014-01-02T00:00:00Z",
             "pictureUrl": "https://img.example.com/s.png",
             "leads": [{"id": 0, "unique_id": "prof_1", "type": "PROFILE"}],
             "followers": [],
             "documents": [{"id": 0, "name": "Terms", "url": "https://docs.example.com/t.pdf"}]})",
         "", qvtest::fields<QVSyndicate>([](const QVSyndicate& syndicate) {
             EXPECT_EQ(syndicate.accessStatus, QVSyndicateAccessStatusPending);
             // An empty JSON array must give a list that exists and has no elements, which is
             // different from an unset list.
             ASSERT_TRUE(syndicate.documents && syndicate.followers);
             EXPECT_TRUE(syndicate.followers->empty());
             const QVDocument& document = *syndicate.documents->front();
             EXPECT_EQ(document.getTitle(), "Terms");
             EXPECT_EQ(document.getURL(), firmRankingLink("https://docs.example.com/t.pdf"));
         })},
    };
    for (const auto& c : cases)
        qvtest::expectRoundTrip(c);
}

// An empty string counts as missing, so an empty city with USA gives USA and not a leading comma.
// With both parts missing the result is an empty string, not an unset value.
TEST(QVFirm, LocationJoinsTheNonEmptyOfCityAndCountry) {
    struct Case {
        const char* json;
        std::string location;
    };
    for (const auto& c :
         std::vector<Case>{{R"({"city": "Zurich"})", "Zurich"},
                           {R"({"country": "USA"})", "USA"},
                           {R"({"city": "", "country": "USA"})", "USA"},
                           {R"({"city": "Boston", "country": "USA"})", "Boston, USA"},
                           {R"({})", ""}}) {
        auto firm = BaseObject::objectWithProperties<QVFirm>(json::parse(c.json));
        EXPECT_EQ(firm->location(), c.location) << c.json;
    }
}

TEST(ContentModels, CompactFormsOfFirmsRankingsAndSyndicates) {
    auto firm = BaseObject::objectWithProperties<QVFirm>(json::parse(
        R"({"unique_id": "firm_1", "slug": "acme", "name": "Acme", "city": "Zurich",
            "country": "Switzerland", "avatar": "https://img.example.com/acme.png"})"));
    auto reference = firm->compactObject();
    // The whole JSON is compared, so an extra key would fail as surely as a missing one. Slug and
    // city are dropped, name becomes title, avatar becomes pictureUrl, and the country alone
    // becomes the description. The id appears as 0 though the input has none.
    EXPECT_EQ(reference->dictionaryRepresentation(),
              json::parse(R"({"id": 0, "unique_id": "firm_1", "type": "FIRM", "title": "Acme",
                              "pictureUrl": "https://img.example.com/acme.png",
                              "description": "Switzerland"})"));
    // The type comes with construction, which is why the reference above says FIRM although its
    // JSON names no type.
    EXPECT_EQ(QVFirm().type, "FIRM");

    auto syndicate = BaseObject::objectWithProperties<QVSyndicate>(
        json::parse(R"({"unique_id": "syn_1", "slug": "s", "title": "Fund I", "status": "Open"})"));
    // A syndicate's status goes to additionalInfo, not to the description that firms use.
    EXPECT_EQ(syndicate->compactObject()->dictionaryRepresentation(),
              json::parse(R"({"id": 0, "unique_id": "syn_1", "type": "SYNDICATE",
                              "title": "Fund I", "additionalInfo": "Open"})"));

    auto item = BaseObject::objectWithProperties<QVRankingItem>(
        json::parse(R"({"profile_unique_id": "prof_1", "unique_id": "item_9", "name": "Ann"})"));
    // The profile's ID replaces item_9 here as well. No type key is written, since the input has
    // none and a ranked item, unlike a firm, does not bring its own.
    EXPECT_EQ(item->compactObject()->dictionaryRepresentation(),
              json::parse(R"({"id": 0, "unique_id": "prof_1", "title": "Ann"})"));
}

using RankingDates = qvtest::DeviceDatesTest;

// Uses the fixture's New York zone, because the year is taken from the device's calendar and not
// from GMT.
TEST_F(RankingDates, ARankingReferenceCarriesThePublishingYearOnlyWhenPublished) {
    auto ranking = BaseObject::objectWithProperties<QVRanking>(
        json::parse(R"({"unique_id": "rank_1", "name": "Top 40",
                        "image": "https://img.example.com/c.png"})"));
    auto unpublished = ranking->compactObject();
    // Without a publishing date the description is unset rather than an empty string.
    EXPECT_EQ(unpublished->objectDescription, std::nullopt);
    EXPECT_EQ(unpublished->type, "RANKING");
    EXPECT_EQ(unpublished->title, "Top 40");
    EXPECT_EQ(unpublished->imageURL, firmRankingLink("https://img.example.com/c.png"));

    ranking->fillWithProperties(json::parse(R"({"published": "2016-06-30T12:00:00Z"})"));
    EXPECT_EQ(ranking->compactObject()->objectDescription, "2016");
    // New Year in GMT is still the old year on the device.
    ranking->fillWithProperties(json::parse(R"({"published": "2017-01-01T02:00:00Z"})"));
    // 02:00 GMT on January 1, 2017 is 21:00 on December 31, 2016 in New York, five hours behind.
    EXPECT_EQ(ranking->compactObject()->objectDescription, "2016");
}

// A word outside the table, a null or a number leave the status as it was.
TEST(QVSyndicate, ReadsTheAccessWordTable) {
    // The start value is put in place before the fill. Where a row starts at 1 and still expects
    // 1, it shows that the input changed nothing; RESTRICTED starts at 1 and must end at 0, which
    // proves that zero is really written and not just left over.
    struct Case {
        const char* json;
        uint64_t start;
        uint64_t accessStatus;
    };
    for (const auto& c : std::vector<Case>{{R"({"access_status": "GRANTED"})", 0, 2},
                                           {R"({"access_status": "RESTRICTED"})", 1, 0},
                                           {R"({"access_status": "PENDING"})", 0, 1},
                                           {R"({})", 0, 0},
                                           {R"({"access_status": "OPEN"})", 1, 1},
                                           {R"({"access_status": "granted"})", 1, 1},
                                           {R"({"access_status": null})", 1, 1},
                                           {R"({"access_status": 2})", 1, 1}}) {
        QVSyndicate syndicate;
        syndicate.accessStatus = c.start;
        syndicate.fillWithProperties(json::parse(c.json));
        EXPECT_EQ(syndicate.accessStatus, c.accessStatus) << c.json;
    }
}

using SyndicateDates = qvtest::DeviceDatesTest;

// Missing dates still produce their rows, so callers can rely on positions: target close, final
// close, created, updated.
TEST_F(SyndicateDates, SyndicateInformationRowsAreAlwaysFourInOrder) {
    auto syndicate = BaseObject::objectWithProperties<QVSyndicate>(json::parse(R"({})"));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : syndicate->additionalInfo())
        rows.emplace_back(row->nameString.value_or(""), row->valueString.value_or(""));
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Target close date", "N/A"},
                                                                      {"Final close date", "N/A"},
                                                                      {"Date created", "N/A"},
                                                                      {"Last updated", "N/A"}}));

    syndicate->fillWithProperties(json::parse(
        R"({"target_close_date": "2014-12-29T12:00:00Z", "updated": "2015-03-01T02:00:00Z"})"));
    auto info = syndicate->additionalInfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0]->valueString, "Dec 29, 2014");
    EXPECT_EQ(info[1]->valueString, "N/A");
    // In the device's time zone the update was still on the last day of February.
    EXPECT_EQ(info[3]->valueString, "Feb 28, 2015");
    // Compares pointers, not contents: each call must build new row objects even when the dates
    // have not changed.
    EXPECT_NE(syndicate->additionalInfo()[0], info[0]);
}
