/*
 * Checks the factories that turn a full news item, event, firm, job or announcement into its short
 * feed reference. The tests for complete objects merge a common identity into the JSON of the
 * kind, build the full object, call the factory, then check the common fields through one helper
 * and the display fields one by one. The first event test also changes the default locale and time
 * zone of DateFormatter, which are shared by the whole process, and relies on a scoped object to
 * put them back.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

std::optional<platform::URL> referenceLink(const char* text) {
    return platform::URL::parse(text);
}

// The identity and dates every full object shares with its reference.
const json kIdentity = json::parse(R"({"id": 4, "unique_id": "obj_1", "slug": "obj-1",
    "created": "2017-03-01T10:20:30Z", "updated": "2017-03-02T10:20:30Z",
    "bookmarkInfo": {"bookmark_id": "b1", "is_bookmarked": true}, "shareInfo": {}})");

// The parameter is a copy, so the caller's JSON is left alone. On a key present in both, update
// lets the identity win.
json withIdentity(json properties) {
    properties.update(kIdentity);
    return properties;
}

// The type is passed in because kIdentity has none; it comes from the JSON of the calling test.
void expectIdentityCarried(const QVFeedObject& reference, const char* type) {
    EXPECT_EQ(reference.objectID, 4);
    EXPECT_EQ(reference.uniqueID, "obj_1");
    EXPECT_EQ(reference.slug, "obj-1");
    EXPECT_EQ(reference.type, type);
    // 1,488,326,400 is midnight GMT on 1 March 2017, and 10:20:30 adds 37,230 seconds. The updated
    // date lies exactly 86,400 seconds later.
    EXPECT_EQ(reference.createdDate, QVDate(std::chrono::seconds(1'488'363'630)));
    EXPECT_EQ(reference.updatedDate, QVDate(std::chrono::seconds(1'488'450'030)));
    // Guards the dereference below. A failed ASSERT leaves only this helper, so the calling test
    // still runs on with its own checks.
    ASSERT_TRUE(reference.bookmarkInfo);
    EXPECT_EQ(reference.bookmarkInfo->bookmarkID, "b1");
    // The "shareInfo" of the identity is an empty object, which must still produce an object and
    // not null.
    EXPECT_TRUE(reference.shareInfo);
}

// Sets the device's locale and time zone for one test and restores them after.
class DeviceLocale {
public:
    // The initialisers read the old defaults before the body replaces them; setting first would
    // lose the values to restore.
    DeviceLocale(const char* locale, const char* timeZone)
        : locale_(platform::DateFormatter::defaultLocaleIdentifier()),
          timeZone_(platform::DateFormatter::defaultTimeZone()) {
        platform::DateFormatter::setDefaultLocaleIdentifier(locale);
        platform::DateFormatter::setDefaultTimeZone(timeZone);
    }
    // Runs on every way out of the scope, including an ASSERT that ends the test early, so later
    // tests don't inherit the changed defaults.
    ~DeviceLocale() {
        platform::DateFormatter::setDefaultLocaleIdentifier(locale_);
        platform::DateFormatter::setDefaultTimeZone(timeZone_);
    }

private:
    std::string locale_;
    std::string timeZone_;
};

} // namespace

TEST(FeedReferenceConstructors, ANewsItemGivesItsHeadlineSourcePictureAndVideo) {
    auto news = BaseObject::objectWithProperties<QVNews>(withIdentity(json::parse(R"({
        "type": "NEWS", "title": "Markets rally", "source": "The Daily", "description": "Lead",
        "url": "https://daily.example.com/a", "image": "https://img.example.com/n.jpg",
        "video_link": "https://youtu.be/abc"})")));
    auto reference = QVFeedNewsSimple::createWithNews(*news);
    expectIdentityCarried(*reference, "NEWS");
    EXPECT_EQ(reference->title, "Markets rally");
    // The source becomes the second display line, which references keep in additionalInfo whatever
    // their kind.
    EXPECT_EQ(reference->additionalInfo, "The Daily");
    EXPECT_EQ(reference->objectDescription, "Lead");
    EXPECT_EQ(reference->imageURL, referenceLink("https://img.example.com/n.jpg"));
    // The full item calls the link "video_link"; on the reference it becomes videoURL, and its
    // youtu.be host is what makes hasVideo() true below.
    EXPECT_EQ(reference->videoURL, referenceLink("https://youtu.be/abc"));
    EXPECT_TRUE(reference->hasVideo());
}

TEST(FeedReferenceConstructors, AnEventLineIsInEnglishAndGMTWhateverTheDevice) {
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // restore the defaults before the event is converted.
    DeviceLocale device("de_DE", "Asia/Tokyo");
    auto event = BaseObject::objectWithProperties<QVEvent>(withIdentity(json::parse(R"({
        "type": "EVENT", "name": "Investor Day", "start_date": "2017-03-05T18:30:00Z",
        "location": "London", "avatar": "https://img.example.com/e.jpg"})")));
    auto reference = QVFeedEvent::createWithEvent(*event);
    expectIdentityCarried(*reference, "EVENT");
    EXPECT_EQ(reference->title, "Investor Day");
    // In Tokyo, nine hours ahead, 18:30 GMT would already be 03:30 on 6 March, and a German locale
    // would name the month differently. The expected text shows that neither setting reaches the
    // line.
    EXPECT_EQ(reference->additionalInfo, "Mar 5 2017, 06:30 PM at London");
    EXPECT_EQ(reference->imageURL, referenceLink("https://img.example.com/e.jpg"));
}

TEST(FeedReferenceConstructors, AnEventLineLeavesOutAMissingPart) {
    // The word "at" appears only between two parts, so a date or a place alone stands without it.
    // With neither, the line is absent, not an empty string.
    const std::vector<std::pair<json, std::optional<std::string>>> cases = {
        {json::parse(R"({"start_date": "2017-03-05T09:05:00Z"})"), "Mar 5 2017, 09:05 AM"},
        {json::parse(R"({"location": "London"})"), "London"},
        {json::object(), std::nullopt},
    };
    for (const auto& [properties, line] : cases) {
        auto event = BaseObject::objectWithProperties<QVEvent>(properties);
        EXPECT_EQ(QVFeedEvent::createWithEvent(*event)->additionalInfo, line) << properties;
    }
}

TEST(FeedReferenceConstructors, AFirmGivesItsNameLocationAndLogo) {
    auto firm = BaseObject::objectWithProperties<QVFirm>(withIdentity(json::parse(R"({
        "type": "FIRM", "name": "Acme Capital", "city": "Zurich", "country": "Switzerland",
        "avatar": "https://img.example.com/acme.png"})")));
    auto reference = QVFeedFirm::createWithFirm(*firm);
    expectIdentityCarried(*reference, "FIRM");
    EXPECT_EQ(reference->title, "Acme Capital");
    // City and country are joined with a comma; the job below has a city only and gives plain
    // "Boston".
    EXPECT_EQ(reference->additionalInfo, "Zurich, Switzerland");
    EXPECT_EQ(reference->imageURL, referenceLink("https://img.example.com/acme.png"));
    // No thumbnail is supplied, yet the search picture is there, because a firm answers with its
    // logo.
    EXPECT_EQ(reference->getSearchImageURL(), referenceLink("https://img.example.com/acme.png"));
}

TEST(FeedReferenceConstructors, AJobGivesItsTitleAndLocation) {
    auto job = BaseObject::objectWithProperties<QVJob>(withIdentity(json::parse(R"({
        "type": "JOB", "job_title": "Associate", "city": "Boston", "job_description": "Deals"})")));
    auto reference = QVFeedJob::createWithJob(*job);
    expectIdentityCarried(*reference, "JOB");
    // A job has its title under "job_title", not "title" as news does, and the factory evens this
    // out.
    EXPECT_EQ(reference->title, "Associate");
    EXPECT_EQ(reference->getLocation(), "Boston");
    EXPECT_EQ(reference->getContentType(), QVJobContentType::Job);
}

TEST(FeedReferenceConstructors, AnAnnouncementIsDescribedByItsMandate) {
    auto announcement =
        BaseObject::objectWithProperties<QVSearchAndHire>(withIdentity(json::parse(R"({
        "type": "SNH", "title": "Pension fund hires manager", "description": "Body",
        "mandate_size": "$50m", "announcement_published_date": "March 2017"})")));
    auto reference = QVFeedSearchAndHire::createWithSearchAndHire(*announcement);
    expectIdentityCarried(*reference, "SNH");
    EXPECT_EQ(reference->title, "Pension fund hires manager");
    // The description is composed from the mandate size and the published date, and the
    // announcement's own "Body" is left out. The date is free text here and is copied as it
    // stands.
    EXPECT_EQ(reference->objectDescription, "Mandate : $50m, Posted March 2017");
}
