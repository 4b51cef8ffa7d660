/*
 * Checks the feed reference classes, mostly by filling them from one common JSON item and reading
 * them back through their fields, their archives and the interfaces they answer: search row, news
 * page, job page and people section. A table of classes drives the checks that hold for the whole
 * family, while smaller tables cover bookmark state, video links, the concierge id and
 * announcement words. The common item is constant, so a test that needs other values works on a
 * copy or on JSON of its own.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicateBanner.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

#include <functional>

using nlohmann::json;

namespace {

// One item as a feed, search or bookmarks answer carries it.
const json kItem = json::parse(R"({
    "id": 12, "description": "The ranking of the year", "unique_id": "item_1", "slug": "item-1",
    "type": "NEWS", "created": "2017-03-01T10:20:30Z",
    "title": "Headline", "additionalInfo": "Source", "name": "Firm name",
    "pictureUrl": "https://img.example.com/p.jpg", "thumbUrl": "https://img.example.com/t.jpg",
    "avatar": "https://img.example.com/logo.png", "contentUrl": "https://www.example.com/item-1",
    "headerImageUrl": "https://img.example.com/h.jpg", "videoUrl": "https://www.youtube.com/watch?v=x",
    "sourceUrl": "https://publisher.example.com/a", "firm_logo": "https://img.example.com/f.png",
    "bookmarkInfo": {"bookmark_id": "b1", "is_bookmarked": true}})");

std::optional<platform::URL> feedObjectLink(const char* text) {
    return platform::URL::parse(text);
}

// One row of the class table: how to build a reference, and what it must then answer for kItem.
// The name serves both as the expected className() and as the label in failure messages.
struct ClassCase {
    std::string className;
    // Returns the base pointer so that builders for different classes fit into one table.
    std::function<std::shared_ptr<QVFeedObject>(const json&)> make;
    QVSearchCellItemClass row;
    std::optional<std::string> searchTitle;
    std::optional<platform::URL> searchImageURL;
};

// Only the static type is widened to the base; the object stays a T, which is what the className()
// and search row checks depend on.
template <class T> std::shared_ptr<QVFeedObject> make(const json& properties) {
    return BaseObject::objectWithProperties<T>(properties);
}

// The expected values are tied to kItem, so a change to its title, description, name, thumbnail or
// avatar has to be repeated here. The base class and the syndicate banner share the "other" row,
// and both news classes share the news row.
std::vector<ClassCase> classCases() {
    using Row = QVSearchCellItemClass;
    // kItem has a picture and a thumbnail with different addresses, so a class that answered its
    // search row with the full picture would fail.
    const auto thumbnail = feedObjectLink("https://img.example.com/t.jpg");
    return {
        {"QVFeedObject", make<QVFeedObject>, Row::QVSearchOtherTableViewCellItem, "Headline",
         thumbnail},
        {"QVFeedNewsSimple", make<QVFeedNewsSimple>, Row::QVSearchNewsTableViewCellItem, "Headline",
         thumbnail},
        {"QVFeedNewsBig", make<QVFeedNewsBig>, Row::QVSearchNewsTableViewCellItem, "Headline",
         thumbnail},
        {"QVFeedEvent", make<QVFeedEvent>, Row::QVSearchEventTableViewCellItem, "Headline",
         thumbnail},
        {"QVFeedJob", make<QVFeedJob>, Row::QVSearchJobTableViewCellItem, "Headline", thumbnail},
        {"QVFeedSearchAndHire", make<QVFeedSearchAndHire>,
         Row::QVSearchSearchAndHireTableViewCellItem, "Headline", thumbnail},
        {"QVFeedPeople", make<QVFeedPeople>, Row::QVSearchPeopleTableViewCellItem, "Headline",
         thumbnail},
        {"QVFeedSyndicate", make<QVFeedSyndicate>, Row::QVSearchSyndicateTableViewCellItem,
         "Headline", thumbnail},
        {"QVFeedSyndicateBanner", make<QVFeedSyndicateBanner>, Row::QVSearchOtherTableViewCellItem,
         "Headline", thumbnail},
        // A ranking is titled with its description.
        {"QVFeedRankings", make<QVFeedRankings>, Row::QVSearchRankingsTableViewCellItem,
         "The ranking of the year", thumbnail},
        // A firm reads its name and logo from keys of its own; the later key wins.
        {"QVFeedFirm", make<QVFeedFirm>, Row::QVSearchFirmTableViewCellItem, "Firm name",
         feedObjectLink("https://img.example.com/logo.png")},
    };
}

} // namespace

TEST(QVFeedObject, ReadsEveryDisplayFieldAndWritesItBack) {
    auto reference = BaseObject::objectWithProperties<QVFeedObject>(kItem);
    EXPECT_EQ(reference->objectID, 12);
    EXPECT_EQ(reference->uniqueID, "item_1");
    EXPECT_EQ(reference->type, "NEWS");
    EXPECT_EQ(reference->title, "Headline");
    EXPECT_EQ(reference->additionalInfo, "Source");
    EXPECT_EQ(reference->imageURL, feedObjectLink("https://img.example.com/p.jpg"));
    EXPECT_EQ(reference->thumbnailURL, feedObjectLink("https://img.example.com/t.jpg"));
    EXPECT_EQ(reference->contentURL, feedObjectLink("https://www.example.com/item-1"));
    EXPECT_EQ(reference->headerImageURL, feedObjectLink("https://img.example.com/h.jpg"));
    EXPECT_EQ(reference->videoURL, feedObjectLink("https://www.youtube.com/watch?v=x"));
    EXPECT_EQ(reference->sourceURL, feedObjectLink("https://publisher.example.com/a"));

    json written = reference->dictionaryRepresentation();
    // Compares the written values with the input text itself, so links and the date must come back
    // in exactly the form they were read, not just with the same meaning.
    for (const char* key : {"title", "additionalInfo", "pictureUrl", "thumbUrl", "contentUrl",
                            "headerImageUrl", "videoUrl", "sourceUrl", "unique_id", "created"})
        EXPECT_EQ(written.at(key), kItem.at(key)) << key;
    // kItem contains both keys, but the base class doesn't read them, and what isn't read is not
    // passed through. The firm and people references handle these keys themselves.
    EXPECT_FALSE(written.contains("name"));
    EXPECT_FALSE(written.contains("firm_logo"));
}

TEST(QVFeedObject, ValuesOfTheWrongTypeCountAsAbsent) {
    auto reference = BaseObject::objectWithProperties<QVFeedObject>(
        json::parse(R"({"title": "Kept", "pictureUrl": "https://img.example.com/p.jpg"})"));
    // A second fill of the same object, with a wrong type under each key. Fields that had a value
    // keep it, the others stay unset, and a string for "bookmarkInfo" creates no bookmark object.
    ASSERT_NO_THROW(reference->fillWithProperties(json::parse(
        R"({"title": 5, "additionalInfo": ["a"], "pictureUrl": 3, "thumbUrl": {"x": 1},
            "bookmarkInfo": "yes"})")));
    EXPECT_EQ(reference->title, "Kept");
    EXPECT_EQ(reference->additionalInfo, std::nullopt);
    EXPECT_EQ(reference->imageURL, feedObjectLink("https://img.example.com/p.jpg"));
    EXPECT_EQ(reference->thumbnailURL, std::nullopt);
    EXPECT_EQ(reference->bookmarkInfo, nullptr);
}

TEST(QVFeedObject, EveryKindIsItsOwnReferenceSurvivesArchivingAndAnswersItsSearchRow) {
    for (const auto& c : classCases()) {
        SCOPED_TRACE(c.className);
        auto reference = c.make(kItem);
        EXPECT_EQ(reference->className(), c.className);
        // Compares pointers: a reference is already the compact form, so it must return itself and
        // not a copy.
        EXPECT_EQ(reference->compactObject(), reference);

        // Going through dump and parse keeps only what survives as text. No class is named in the
        // call, so the archive itself must say which one to rebuild.
        auto restored =
            BaseObject::objectWithArchive(json::parse(reference->archivedValue().dump()));
        // Stops the whole test, not just this class, since the lines below would dereference null.
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->className(), c.className);
        EXPECT_TRUE(restored->isEqual(*reference));

        // Asking through the interface shows that each class's own answers are reached by code
        // that knows only QVSearchObject.
        const QVSearchObject& search = *reference;
        EXPECT_EQ(search.getSearchCellItemClass(), c.row);
        EXPECT_EQ(search.getSearchTitle(), c.searchTitle);
        // The second line of a search row is additionalInfo, not the item's "description", and
        // this holds for every class in the table.
        EXPECT_EQ(search.getSearchDescription(), "Source");
        EXPECT_EQ(search.getSearchImageURL(), c.searchImageURL);
    }
}

TEST(QVFeedObject, ItemsNotBookmarkedShareOneStateThroughCopiesAndArchives) {
    // The last member says whether the resulting bookmark must be the one shared "not bookmarked"
    // object.
    struct Case {
        const char* name;
        json bookmarkInfo;
        bool shared;
    };
    // Only the bare negative state may be shared. A bookmark id or a date belongs to one item and
    // would be lost in a common object, so those cases need their own, even with "is_bookmarked"
    // false. An array isn't a bookmark at all and must not be mistaken for the negative state.
    const Case cases[] = {
        {"not bookmarked", {{"is_bookmarked", false}}, true},
        {"bookmarked", {{"bookmark_id", "b1"}, {"is_bookmarked", true}}, false},
        {"an id kept", {{"bookmark_id", "b1"}, {"is_bookmarked", false}}, false},
        {"a date", {{"is_bookmarked", false}, {"created", "2017-03-01T10:20:30Z"}}, false},
        {"not an object", json::array({false}), false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // auto drops the const, so this is a copy and kItem stays intact for the other cases and
        // tests.
        auto properties = kItem;
        properties["bookmarkInfo"] = test.bookmarkInfo;
        auto reference = BaseObject::objectWithProperties<QVFeedObject>(properties);
        auto copy = std::static_pointer_cast<QVFeedObject>(reference->copy());
        // The static casts check nothing at run time; they rely on copy() and the archive
        // returning the class they started from.
        auto restored = std::static_pointer_cast<QVFeedObject>(
            BaseObject::objectWithArchive(json::parse(reference->archivedValue().dump())));
        for (const auto& object : {reference, copy, restored}) {
            ASSERT_TRUE(object);
            // This is pointer identity, not equal content. As one object can stand for many items,
            // changing the bookmark of a single item has to replace its pointer, as
            // setBookmarkInfo does in the next test.
            EXPECT_EQ(object->bookmarkInfo == QVBookmarkInfo::notBookmarked(), test.shared);
        }
        EXPECT_TRUE(restored->isEqual(*reference));
    }
}

TEST(QVFeedObject, ABookmarkSetThroughTheCompactFormIsSeenByEveryHolder) {
    auto reference = BaseObject::objectWithProperties<QVFeedNewsSimple>(kItem);
    auto info = std::make_shared<QVBookmarkInfo>();
    // compactObject() returns the reference itself, so the bookmark set through the interface must
    // appear in the reference's own field as well. If it returned a copy, the first check below
    // would fail.
    QVNewsContent& content = *reference->compactObject();
    content.setBookmarkInfo(info);
    EXPECT_EQ(reference->bookmarkInfo, info);
    EXPECT_EQ(content.getBookmarkInfo(), info);
}

TEST(QVFeedObject, AnswersTheNewsPage) {
    auto reference = BaseObject::objectWithProperties<QVFeedObject>(kItem);
    const QVNewsContent& content = *reference;
    EXPECT_EQ(content.getUniqueID(), "item_1");
    EXPECT_EQ(content.getTitle(), "Headline");
    EXPECT_EQ(content.getDesc(), "The ranking of the year");
    // The news page shows additionalInfo as the source, the same field a search row uses as its
    // description.
    EXPECT_EQ(content.getSource(), "Source");
    EXPECT_EQ(content.getType(), "NEWS");
    EXPECT_EQ(content.getHeaderImageURL(), feedObjectLink("https://img.example.com/h.jpg"));
    EXPECT_EQ(content.getSourceURL(), feedObjectLink("https://publisher.example.com/a"));
    EXPECT_EQ(content.getVideoURL(), feedObjectLink("https://www.youtube.com/watch?v=x"));
    EXPECT_TRUE(content.hasVideo());
}

// A job or announcement reference answers the news page from its own fields like every
// reference, and the job page without a description or source link of the job.
TEST(QVFeedObject, JobAndAnnouncementReferencesAnswerTheNewsPageFromTheirOwnFields) {
    // Both builders return the base pointer, which lets one loop cover two classes.
    for (std::shared_ptr<QVFeedObject> reference :
         {make<QVFeedJob>(kItem), make<QVFeedSearchAndHire>(kItem)}) {
        const QVNewsContent& news = *reference;
        EXPECT_EQ(news.getDesc(), "The ranking of the year") << reference->className();
        EXPECT_EQ(news.getSourceURL(), feedObjectLink("https://publisher.example.com/a"));
        // The static type knows nothing of the job page, so this looks the interface up at run
        // time; a class without it would throw std::bad_cast and fail the test.
        const auto& job = dynamic_cast<const QVJobContent&>(*reference);
        // Both interfaces have a getDesc() and a getSourceURL(), and the same object answers them
        // differently: filled on the news page, empty on the job page. The type of the reference
        // used for the call decides which answer comes back.
        EXPECT_EQ(job.getDesc(), std::nullopt) << reference->className();
        EXPECT_EQ(job.getSourceURL(), std::nullopt);
    }
}

// The play button shows exactly when the video-link validator lets the link play.
TEST(QVFeedObject, HasVideoOnlyForAYouTubeHost) {
    // Only the host counts, in any letter case. Subdomains and the short youtu.be form pass,
    // whereas "youtube" in a path, as part of a longer name such as notyoutube.com, or under
    // another ending does not. Relative links, null and numbers give no video.
    const std::vector<std::pair<json, bool>> cases = {
        {"https://www.youtube.com/watch?v=x", true},
        {"https://m.youtube.com/embed/x", true},
        {"https://youtu.be/x", true},
        {"https://vimeo.com/1", false},
        {"https://www.example.com/youtube/x", false},
        {"https://www.YouTube.com/watch?v=x", true},
        {"https://youtube.example/watch?v=x", false},
        {"https://notyoutube.com/watch?v=x", false},
        {"", false},
        {"/relative/youtube", false},
        {nullptr, false},
        {42, false},
    };
    for (const auto& [value, expected] : cases) {
        // The double braces build an object with a single key, so every other field of the
        // reference stays unset.
        auto reference = BaseObject::objectWithProperties<QVFeedObject>(json{{"videoUrl", value}});
        EXPECT_EQ(reference->hasVideo(), expected) << value;
    }
    // A missing key must behave like the null case above.
    EXPECT_FALSE(BaseObject::objectWithProperties<QVFeedObject>(json::object())->hasVideo());
}

TEST(QVFeedFirm, ReadsItsNameAndLogoFromItsOwnKeys) {
    auto firm = BaseObject::objectWithProperties<QVFeedFirm>(
        json::parse(R"({"name": "Acme Capital", "avatar": "https://img.example.com/a.png",
                        "contentUrl": "https://www.example.com/firm/acme"})"));
    // The firm fills the common title and imageURL fields from "name" and "avatar", so code that
    // displays references needs no special case for firms.
    EXPECT_EQ(firm->title, "Acme Capital");
    EXPECT_EQ(firm->imageURL, feedObjectLink("https://img.example.com/a.png"));
    EXPECT_EQ(firm->contentURL, feedObjectLink("https://www.example.com/firm/acme"));
    json written = firm->dictionaryRepresentation();
    // Writing uses the firm's own keys again; otherwise a written firm could not be read back the
    // same way.
    EXPECT_EQ(written.at("name"), "Acme Capital");
    EXPECT_EQ(written.at("avatar"), "https://img.example.com/a.png");
}

TEST(QVFeedPeople, IsAProfileReferenceWhenMadeInCodeAndKeepsTheTypeItIsSent) {
    // The default is set on construction, before any filling. A type in the JSON then replaces it,
    // as "SPEAKER" does, and JSON without the key leaves it in place.
    EXPECT_EQ(std::make_shared<QVFeedPeople>()->type, "PROFILE");
    EXPECT_EQ(BaseObject::objectWithProperties<QVFeedPeople>(json{{"type", "SPEAKER"}})->type,
              "SPEAKER");
    EXPECT_EQ(BaseObject::objectWithProperties<QVFeedPeople>(json::object())->type, "PROFILE");
}

TEST(QVFeedPeople, AnswersThePeopleSection) {
    auto person = BaseObject::objectWithProperties<QVFeedPeople>(kItem);
    EXPECT_EQ(person->firmLogoURL, feedObjectLink("https://img.example.com/f.png"));
    // Unlike the base class, which drops "firm_logo", this class reads the key and writes it back.
    EXPECT_EQ(person->dictionaryRepresentation().at("firm_logo"), "https://img.example.com/f.png");

    const QVPeopleModuleProfile& profile = *person;
    EXPECT_EQ(profile.getUniqueID(), "item_1");
    EXPECT_EQ(profile.getProfileName(), "Headline");
    // A person has no field of its own for the job title: additionalInfo supplies it, just as the
    // title supplies the name.
    EXPECT_EQ(profile.getProfileJobTitle(), "Source");
    EXPECT_EQ(profile.getProfileImageURL(), feedObjectLink("https://img.example.com/p.jpg"));
    EXPECT_EQ(profile.getProfileFirmLogoURL(), feedObjectLink("https://img.example.com/f.png"));
}

TEST(QVFeedPeople, OnlyTheConciergeProfileIsTheConcierge) {
    // The id must match exactly: another letter case or one extra character is enough to make it
    // an ordinary profile, and so is having no id.
    const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
        {"prof_qvconcierge", true},
        {"prof_QVCONCIERGE", false},
        {"prof_qvconcierge2", false},
        {std::nullopt, false},
    };
    for (const auto& [uniqueID, expected] : cases) {
        // Built without JSON and given its id directly, so the answer has to come from the current
        // uniqueID and not from something noted while filling.
        QVFeedPeople person;
        person.uniqueID = uniqueID;
        EXPECT_EQ(person.isConcierge(), expected) << uniqueID.value_or("none");
    }
}

TEST(QVFeedJob, AnswersTheJobPageWithItsLocationOnly) {
    auto job = BaseObject::objectWithProperties<QVFeedJob>(kItem);
    const QVJobContent& content = *job;
    EXPECT_EQ(content.getUniqueID(), "item_1");
    EXPECT_EQ(content.getTitle(), "Headline");
    // For a job, additionalInfo is the location; the same text "Source" is the source when the
    // news page asks.
    EXPECT_EQ(content.getLocation(), "Source");
    // The content type is fixed by the class: it stays Job although the item's own type, checked
    // next, is "NEWS".
    EXPECT_EQ(content.getContentType(), QVJobContentType::Job);
    EXPECT_EQ(content.getType(), "NEWS");
    // kItem does have a description and a source link, yet the job interface reports neither, so a
    // caller has to cope with empty answers from a reference.
    EXPECT_EQ(content.getDesc(), std::nullopt);
    EXPECT_EQ(content.getMandate(), std::nullopt);
    EXPECT_EQ(content.getAnnouncement(), std::nullopt);
    EXPECT_EQ(content.getSourceURL(), std::nullopt);
    EXPECT_EQ(content.getFirm(), nullptr);
    // The bookmark is an exception to the empty answers above, and the pointer must be checked
    // before its id is read.
    ASSERT_TRUE(content.getBookmarkInfo());
    EXPECT_EQ(content.getBookmarkInfo()->bookmarkID, "b1");
}

TEST(QVFeedSearchAndHire, TakesItsContentTypeFromTheExactAnnouncementWord) {
    // The word in additionalInfo is compared as it stands: a small first letter or a trailing
    // space already gives None, as does null, which leaves the field unset.
    const std::vector<std::pair<json, QVJobContentType>> cases = {
        {"Search", QVJobContentType::Search},
        {"Hire", QVJobContentType::Hire},
        {"Termination", QVJobContentType::Termination},
        {"search", QVJobContentType::None},
        {"Hire ", QVJobContentType::None},
        {nullptr, QVJobContentType::None},
    };
    for (const auto& [word, expected] : cases) {
        auto announcement =
            BaseObject::objectWithProperties<QVFeedSearchAndHire>(json{{"additionalInfo", word}});
        const QVJobContent& content = *announcement;
        EXPECT_EQ(content.getContentType(), expected) << word;
        // Here additionalInfo holds the announcement word, so it must not show up as a location
        // the way it does for a job.
        EXPECT_EQ(content.getLocation(), std::nullopt);
    }
    // An announcement made in code, with no word set, also reports None.
    EXPECT_EQ(std::make_shared<QVFeedSearchAndHire>()->getContentType(), QVJobContentType::None);
}
