/*
 * Checks how news, events, jobs and search-and-hire announcements are read from server JSON,
 * written back and shrunk to compact references. Many checks read through the QVNewsContent and
 * QVJobContent interfaces, the latter giving jobs and announcements one set of getters. The
 * word-table tests put a start value in the object, fill it from JSON and compare, so that ignored
 * input can be told from input that resets the value. Compact forms run on a fixture with a fixed
 * locale and time zone, because an event's reference contains its start date as formatted text.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "tests/Classes/BusinessLogic/Models/FeedContent/DeviceDatesTest.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;

namespace {

// Returns an optional so that it can be compared with getters whose link may be unset; text that
// failed to parse would match an unset link.
std::optional<platform::URL> newsEventLink(const char* text) {
    return platform::URL::parse(text);
}

// Takes GMT seconds: 1,488,738,600 is 2017-03-05T18:30:00Z, which is 17,230 days of 86,400 seconds
// plus 66,600 seconds.
QVDate newsEventDate(int64_t secondsSince1970) {
    return QVDate(std::chrono::seconds(secondsSince1970));
}

} // namespace

TEST(ContentModels, RoundTripNewsEventsJobsAndAnnouncements) {
    const std::vector<qvtest::RoundTripCase> cases = {
        {"QVNews", qvtest::makeObject<QVNews>,
         R"({"id": 0, "unique_id": "news_1", "type": "NEWS", "description": "Body",
             "title": "Rates rise", "source": "The Paper", "is_featured": true,
             "url": "https://paper.example.com/a", "video_link": "https://youtu.be/x",
             "image": "https://img.example.com/n.png",
             "tags": [{"id": 0, "name": "Rates", "slug": "rates", "unique_id": "rates"}]})",
         "", qvtest::fields<QVNews>([](const QVNews& news) {
             // The getters are called through the interface, so this also proves that QVNews
             // supplies them: description, source, image and url each reach their own getter.
             const QVNewsContent& content = news;
             EXPECT_EQ(content.getDesc(), "Body");
             EXPECT_EQ(content.getSource(), "The Paper");
             EXPECT_EQ(content.getHeaderImageURL(), newsEventLink("https://img.example.com/n.png"));
             EXPECT_EQ(content.getSourceURL(), newsEventLink("https://paper.example.com/a"));
             EXPECT_TRUE(content.hasVideo());
             EXPECT_TRUE(news.isFeatured);
             ASSERT_TRUE(news.tags);
             EXPECT_EQ(news.tags->front()->name, "Rates");
         })},
        // The action word sits inside "action".
        {"QVEvent", qvtest::makeObject<QVEvent>,
         R"({"id": 0, "unique_id": "event_1", "type": "EVENT", "action": {"type": "RSVP"},
             "about": "Annual", "name": "Summit", "start_date": "2017-03-05T18:30:00Z",
             "end_date": "2017-03-05T22:00:00Z", "location": "London", "address": "1 Road",
             "link": "https://events.example.com/1", "avatar": "https://img.example.com/a.png",
             "banner": "https://img.example.com/b.png", "is_premium": true, "tags": []})",
         "", qvtest::fields<QVEvent>([](const QVEvent& event) {
             EXPECT_EQ(event.actionType, QVEventActionTypeRSVP);
             EXPECT_EQ(event.startDate, newsEventDate(1'488'738'600));
             EXPECT_EQ(event.url, newsEventLink("https://events.example.com/1"));
             EXPECT_TRUE(event.isPremium);
         })},
        {"QVJob", qvtest::makeObject<QVJob>,
         R"({"id": 0, "unique_id": "job_1", "type": "JOB", "job_title": "Analyst",
             "country": "USA", "city": "Boston", "company": "Acme",
             "job_description": "Research",
             "firm": {"id": 0, "unique_id": "firm_1", "type": "FIRM", "name": "Acme"}})",
         "", qvtest::fields<QVJob>([](const QVJob& job) {
             const QVJobContent& content = job;
             EXPECT_EQ(content.getTitle(), "Analyst");
             EXPECT_EQ(content.getLocation(), "Boston, USA");
             EXPECT_EQ(content.getDesc(), "Research");
             EXPECT_EQ(content.getContentType(), QVJobContentType::Job);
             EXPECT_EQ(content.getMandate(), std::nullopt);
             ASSERT_TRUE(content.getFirm());
             EXPECT_EQ(content.getFirm()->name, "Acme");
         })},
        // "description" is the announcement's own text; the publishing date stays text.
        {"QVSearchAndHire", qvtest::makeObject<QVSearchAndHire>,
         R"({"id": 0, "unique_id": "snh_1", "type": "SNH", "title": "CIO search",
             "description": "A search", "source_link": "https://news.example.com/s",
             "mandate_size": "$2bn", "announcement_published_date": "2017-03-05",
             "plan": {"id": 0, "type": "FIRM", "name": "Pension plan"},
             "announcement_type": "Hire"})",
         "", qvtest::fields<QVSearchAndHire>([](const QVSearchAndHire& announcement) {
             const QVJobContent& content = announcement;
             EXPECT_EQ(announcement.objectDescription, std::nullopt);
             EXPECT_EQ(content.getDesc(), "A search");
             EXPECT_EQ(content.getMandate(), "$2bn");
             EXPECT_EQ(content.getAnnouncement(), "2017-03-05");
             // An announcement carries no city or country here, so the location is unset; a job
             // without them compacts to an empty description instead.
             EXPECT_EQ(content.getLocation(), std::nullopt);
             EXPECT_EQ(content.getSourceURL(), newsEventLink("https://news.example.com/s"));
             // The firm an announcement reports is read from the plan key, whereas a job uses
             // firm.
             EXPECT_EQ(content.getFirm()->name, "Pension plan");
             EXPECT_EQ(announcement.snhType, QVSearchAndHireTypeHire);
             EXPECT_EQ(content.getContentType(), QVJobContentType::Hire);
             EXPECT_EQ(announcement.mandateDescription(), "Mandate : $2bn, Posted 2017-03-05");
         })},
    };
    for (const auto& c : cases)
        qvtest::expectRoundTrip(c);
}

TEST(QVEvent, ReadsTheActionWordTable) {
    // Start is the action held before the fill. Rows starting at 3 and ending at 3 show that a
    // missing type, a plain string instead of an object, an unlisted word or a null leave the
    // value alone; starting at 0 could not tell this from a reset.
    struct Case {
        const char* json;
        int32_t start;
        int32_t actionType;
    };
    for (const auto& c : std::vector<Case>{{R"({"action": {"type": "REQUEST_INVITE"}})", 0, 1},
                                           {R"({"action": {"type": "PENDING"}})", 0, 2},
                                           {R"({"action": {"type": "CANCEL"}})", 0, 4},
                                           {R"({})", 0, 0},
                                           {R"({"action": {}})", 3, 3},
                                           {R"({"action": "RSVP"})", 3, 3},
                                           {R"({"action": {"type": "JOINED"}})", 3, 3},
                                           {R"({"action": {"type": null}})", 3, 3}}) {
        QVEvent event;
        event.actionType = c.start;
        event.fillWithProperties(json::parse(c.json));
        EXPECT_EQ(event.actionType, c.actionType) << c.json;
    }
    // A newly built event has no action to report, so the key is left out entirely instead of
    // being written as null.
    EXPECT_EQ(QVEvent().dictionaryRepresentation().count("action"), 0u);
}

TEST(QVEvent, ReadsOnlyWholeServerDates) {
    auto event = BaseObject::objectWithProperties<QVEvent>(
        json::parse(R"({"start_date": "2017-03-05T18:30:00Z", "end_date": "2017-03-05"})"));
    EXPECT_EQ(event->startDate, newsEventDate(1'488'738'600));
    // A date without a time is not accepted, so the end date stays unset while the start date from
    // the same JSON is still read.
    EXPECT_EQ(event->endDate, std::nullopt);
}

// Null is "Unknown"; a word outside the table, or a number, leaves the value as it was.
TEST(QVSearchAndHire, ReadsAndWritesTheAnnouncementTable) {
    // Each row follows a value in both directions: the fill moves start to snhType, contentType is
    // derived from that, and written is what goes back to JSON. A nullptr there becomes JSON null.
    struct Case {
        const char* text;
        uint64_t start;
        uint64_t snhType;
        QVJobContentType contentType;
        nlohmann::json written;
    };
    using Type = QVJobContentType;
    // The word Unknown is read as 0 but written as null, so this text does not survive a round
    // trip. Words match by exact case: search leaves the start value 2, which is then written as
    // Hire.
    for (const auto& c : std::vector<Case>{
             {R"({"announcement_type": null})", 2, 0, Type::None, nullptr},
             {R"({"announcement_type": "Unknown"})", 2, 0, Type::None, nullptr},
             {R"({"announcement_type": "Search"})", 0, 1, Type::Search, "Search"},
             {R"({"announcement_type": "Hire"})", 0, 2, Type::Hire, "Hire"},
             {R"({"announcement_type": "Termination"})", 0, 3, Type::Termination, "Termination"},
             {R"({"announcement_type": "search"})", 2, 2, Type::Hire, "Hire"},
             {R"({"announcement_type": 1})", 2, 2, Type::Hire, "Hire"},
             {R"({})", 3, 3, Type::Termination, "Termination"}}) {
        QVSearchAndHire announcement;
        announcement.snhType = c.start;
        announcement.fillWithProperties(json::parse(c.text));
        EXPECT_EQ(announcement.snhType, c.snhType) << c.text;
        EXPECT_EQ(announcement.getContentType(), c.contentType) << c.text;
        // at() throws when the key is missing, so the null rows demand a key that is present with
        // a null value.
        EXPECT_EQ(announcement.dictionaryRepresentation().at("announcement_type"), c.written)
            << c.text;
    }
    // 9 lies outside the table. Here the key is left out, unlike value 0, whose key is written
    // with null.
    QVSearchAndHire unknown;
    unknown.snhType = 9;
    EXPECT_EQ(unknown.dictionaryRepresentation().count("announcement_type"), 0u);
}

TEST(QVJob, LocationJoinsCityAndCountry) {
    auto job = BaseObject::objectWithProperties<QVJob>(
        json::parse(R"({"unique_id": "job_1", "job_title": "Analyst", "city": "Boston"})"));
    EXPECT_EQ(job->location(), "Boston");
    EXPECT_EQ(job->compactObject()->objectDescription, "Boston");
    // The second fill brings only the country and must keep the city from the first; otherwise the
    // location would be USA alone.
    job->fillWithProperties(json::parse(R"({"country": "USA"})"));
    EXPECT_EQ(job->location(), "Boston, USA");
    EXPECT_EQ(job->compactObject()->objectDescription, "Boston, USA");
}

// Runs in GMT instead of the default New York zone, so the event's 18:30Z start reads 6:30 PM; in
// New York it would be 1:30 PM.
class ContentCompactForms : public qvtest::DeviceDatesTest {
protected:
    ContentCompactForms() : DeviceDatesTest("GMT") {}
};

TEST_F(ContentCompactForms, OfNewsEventsJobsAndAnnouncements) {
    // Objects are held by their base type, so compactObject() has to reach each model's own
    // version through the base.
    struct Case {
        std::shared_ptr<QVBaseObject> object;
        json reference;
    };
    // Absent data differs by model: an event without a start date has no description key, while a
    // job without city and country has one holding an empty string. An announcement's description
    // is its mandate size, not its own text.
    const std::vector<Case> cases = {
        // The source goes to the description, so the reference's own source stays empty.
        {BaseObject::objectWithProperties<QVNews>(json::parse(
             R"({"unique_id": "news_1", "slug": "s", "title": "Rates rise", "source": "Paper",
                 "image": "https://img.example.com/n.png", "url": "https://paper.example.com/a",
                 "video_link": "https://youtu.be/x", "description": "Body"})")),
         json::parse(R"({"id": 0, "unique_id": "news_1", "type": "NEWS", "title": "Rates rise",
                         "description": "Paper", "pictureUrl": "https://img.example.com/n.png",
                         "sourceUrl": "https://paper.example.com/a"})")},
        {BaseObject::objectWithProperties<QVEvent>(json::parse(
             R"({"unique_id": "event_1", "slug": "s", "name": "Summit", "location": "London",
                 "avatar": "https://img.example.com/a.png", "start_date": "2017-03-05T18:30:00Z"})")),
         json::parse(R"({"id": 0, "unique_id": "event_1", "type": "EVENT", "title": "Summit",
                         "additionalInfo": "London", "pictureUrl": "https://img.example.com/a.png",
                         "description": "3/5/17, 6:30 PM"})")},
        {BaseObject::objectWithProperties<QVEvent>(json::parse(R"({"unique_id": "event_2"})")),
         json::parse(R"({"id": 0, "unique_id": "event_2", "type": "EVENT"})")},
        {BaseObject::objectWithProperties<QVJob>(
             json::parse(R"({"unique_id": "job_1", "slug": "s", "job_title": "Analyst"})")),
         json::parse(R"({"id": 0, "unique_id": "job_1", "type": "JOB", "title": "Analyst",
                         "description": ""})")},
        {BaseObject::objectWithProperties<QVSearchAndHire>(json::parse(
             R"({"unique_id": "snh_1", "slug": "s", "title": "CIO search", "mandate_size": "$2bn",
                 "description": "A search"})")),
         json::parse(R"({"id": 0, "unique_id": "snh_1", "type": "SNH", "title": "CIO search",
                         "description": "$2bn"})")},
    };
    for (const auto& c : cases) {
        auto reference = c.object->compactObject();
        ASSERT_TRUE(reference);
        // Comparing complete JSON also catches keys that should have been dropped, such as slug or
        // video_link.
        EXPECT_EQ(reference->dictionaryRepresentation(), c.reference) << c.reference.dump();
    }
    // Depends on the news row staying first in the table; the cast would give a null pointer for
    // another model.
    auto news = std::dynamic_pointer_cast<QVNews>(cases.front().object);
    EXPECT_EQ(news->compactObject()->getSource(), std::nullopt);
}

TEST(QVNews, PlaysOnlyYouTubeVideos) {
    struct Case {
        const char* json;
        bool hasVideo;
    };
    // An empty link and a missing one both count as no video, and a well-formed link to another
    // host such as vimeo.com is refused too.
    for (const auto& c :
         std::vector<Case>{{R"({"video_link": "https://www.youtube.com/watch?v=x"})", true},
                           {R"({"video_link": "https://vimeo.com/1"})", false},
                           {R"({"video_link": ""})", false},
                           {R"({})", false}}) {
        auto news = BaseObject::objectWithProperties<QVNews>(json::parse(c.json));
        EXPECT_EQ(news->hasVideo(), c.hasVideo) << c.json;
    }
}

TEST(ContentModels, BookmarkStateIsSetThroughTheContentProtocols) {
    // One shared info object is given to three models, and the checks compare pointers, so each
    // must keep the same object and not a copy.
    auto info = std::make_shared<QVBookmarkInfo>();
    QVNews news;
    QVJob job;
    QVSearchAndHire announcement;
    static_cast<QVNewsContent&>(news).setBookmarkInfo(info);
    static_cast<QVJobContent&>(job).setBookmarkInfo(info);
    static_cast<QVJobContent&>(announcement).setBookmarkInfo(info);
    EXPECT_EQ(news.bookmarkInfo, info);
    EXPECT_EQ(job.bookmarkInfo, info);
    EXPECT_EQ(announcement.bookmarkInfo, info);
}
