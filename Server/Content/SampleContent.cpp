/*
 * Builds the catalogue of a sample world: news, events, jobs, firms, announcements, rankings and
 * syndicates, then the plan of the home feed over them. One Builder does the work; each step makes
 * entries with item, fills in their full object, light reference and search text, and moves them
 * into the catalogue. Dates are written as fixed calendar days and moved by one shared shift,
 * which keeps the gaps between them. The order of steps matters, since firms read what jobs
 * collected and the feed reads the finished items.
 */
#include "Server/Content/SampleContent.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Content/CountryNames.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Content/SampleNames.h"
#include "Server/Content/SampleRandom.h"
#include "Server/Content/SampleWorldTime.h"
#include "Server/Content/Vocabulary.h"
#include "Server/Core/ServerTime.h"
#include "Server/Media/MediaPaths.h"

#include <chrono>
#include <cstdio>

namespace server {

namespace {

// Slugs are appended directly, so the closing slash has to stay.
constexpr const char* kSite = "https://quovana.example/";
// A web host of the service that the client opens links to in its own pages.
constexpr const char* kWebSite = "https://www.quovana.com/";

struct Publication {
    std::string name;
    std::string host;
};

const std::vector<Publication> kPublications = {{"The Allocator Ledger", "ledger.example"},
                                                {"Northline Markets Review", "northline.example"},
                                                {"Institutional Dispatch", "dispatch.example"},
                                                {"Capital Steward Weekly", "steward.example"}};

// Kept in lower case because they are used in the middle of sentences; a title that opens with one
// passes it through capitalized. The rankings also index this list by number, so changing its
// length changes their titles.
const std::vector<std::string> kAssetClasses = {
    "private equity", "venture capital", "real estate",   "infrastructure",
    "hedge fund",     "private credit",  "public equity", "fixed income"};

const std::vector<std::string> kThemes = {
    "sustainable investing", "emerging markets", "energy transition", "healthcare", "technology",
    "co-investment"};

// Raises the first letter only, and only an ASCII one: "venture capital" becomes "Venture
// capital".
std::string capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// "a Trustee", "an Investment Officer".
std::string withArticle(const std::string& noun) {
    const bool vowel =
        !noun.empty() && std::string_view("AEIOUaeiou").find(noun[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + noun;
}

// Pads the number to four digits, so identifier("news", 7) gives "news_0007". item later cuts the
// part after the last underscore for the slug. The buffer holds 31 characters and longer text
// would be cut off.
std::string identifier(const char* prefix, size_t number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s_%04zu", prefix, number);
    return text;
}

// Texts go in as HTML without escaping, which is what lets a paragraph carry links. Empty ones are
// dropped, so a caller can pass an optional paragraph without leaving a blank one on the page.
std::string paragraphs(const std::vector<std::string>& texts) {
    std::string html;
    for (const auto& text : texts)
        if (!text.empty()) html += "<p>" + text + "</p>";
    return html;
}

// Holds the state the steps share: the catalogue being filled, the date shift and the job
// references collected by firm. It serves for a single build, because build moves the catalogue
// out.
class Builder {
public:
    Builder(const std::string& origin, int64_t worldTime, size_t feedRounds)
        : origin_(origin), shift_(SampleWorldTime::dayShift(worldTime)), feedRounds_(feedRounds) {}

    // Jobs come before firms because they fill jobsByFirm_, which a firm's page lists. The feed
    // comes last, when no more items will be added: it holds pointers into the catalogue's vector
    // and picks from the items already there.
    ContentCatalogue build() {
        addNews();
        addEvents();
        addJobs();
        addFirms();
        addAnnouncements();
        addRankings();
        addSyndicates();
        planFeed();
        // A member is not moved implicitly on return, so without std::move the whole catalogue
        // would be copied.
        return std::move(catalogue_);
    }

private:
    // A date of the sample script, moved to the world's day.
    int64_t at(int year, int month, int day, int hour = 0, int minute = 0) const {
        // The result is in microseconds, as is the shift, so callers add and subtract spans in
        // that unit.
        return ServerTime::fromCalendar(year, month, day, hour, minute) + shift_;
    }

    std::string media(std::string_view kind, const std::string& name) const {
        return MediaPaths::absolute(origin_, MediaPaths::picture(kind, name));
    }

    // The fields every object and reference shares.
    nlohmann::json base(const ContentItem& item, int64_t created) const {
        // Reads the id, type and slug, so the entry must already have come from item. Both dates
        // are the creation time.
        return {{"unique_id", item.uniqueID},
                {"type", item.type},
                {"slug", item.slug},
                {"created", ServerTime::dateText(created)},
                {"updated", ServerTime::dateText(created)}};
    }

    // Joins path, title and number: a news title under id "news_0012" gives "investment-news/",
    // the title's slug and "-0012". The number keeps slugs apart when two titles of a kind are the
    // same. An id without an underscore is used whole, because npos + 1 wraps to 0.
    ContentItem item(const std::string& uniqueID, const std::string& type,
                     const std::string& sitePath, const std::string& title) const {
        ContentItem item;
        item.uniqueID = uniqueID;
        item.type = type;
        item.slug = sitePath + "/" + SampleNames::slugOf(title) + "-" +
                    uniqueID.substr(uniqueID.rfind('_') + 1);
        item.title = title;
        item.contentURL = std::string(kSite) + item.slug + "/";
        return item;
    }

    // Takes the title and picture from the entry, so both must be set before the call; with no
    // imageURL the two picture keys are left out.
    nlohmann::json reference(const ContentItem& item, int64_t created,
                             const std::string& additionalInfo,
                             const std::string& description) const {
        nlohmann::json reference = base(item, created);
        reference["title"] = item.title;
        reference["additionalInfo"] = additionalInfo;
        reference["description"] = description;
        reference["contentUrl"] = item.contentURL;
        // Lists (bookmarks, search) draw a row's picture from its thumbnail.
        if (!item.imageURL.empty()) {
            reference["pictureUrl"] = item.imageURL;
            reference["thumbUrl"] = item.imageURL;
        }
        return reference;
    }

    static nlohmann::json tags(const std::vector<std::string>& slugs) {
        // Starting from an array makes the result an empty list, not null, when no slug is in the
        // vocabulary. Unknown slugs are skipped without notice.
        nlohmann::json tags = nlohmann::json::array();
        for (const auto& slug : slugs)
            if (auto tag = Vocabulary::tag(slug)) tags.push_back(*tag);
        return tags;
    }

    // Embedded in jobs as "firm" and in announcements as "plan". It is made from the directory,
    // not from the catalogue, since the firms' own items do not exist yet when the jobs are built.
    nlohmann::json firmSummary(const SampleDirectory::Firm& firm) const {
        return {{"unique_id", firm.firmID},
                {"type", "FIRM"},
                {"name", firm.name},
                {"city", firm.city},
                {"country", CountryNames::name(firm.countryCode)},
                {"avatar", media("logo", firm.firmID)}};
    }

    void addFirms() {
        for (const auto& firm : SampleDirectory::shared().firms()) {
            ContentItem entry = item(firm.firmID, "FIRM", "investment-firm-profile", firm.name);
            entry.imageURL = media("logo", firm.firmID);
            std::string location = firm.city + ", " + CountryNames::name(firm.countryCode);
            nlohmann::json object = base(entry, at(2023, 6, 1));
            object["name"] = firm.name;
            object["city"] = firm.city;
            object["country"] = CountryNames::name(firm.countryCode);
            object["about"] = firm.about;
            object["avatar"] = entry.imageURL;
            object["website"] = "https://" + SampleNames::slugOf(firm.name) + ".example/";
            object["tags"] = tags(firm.tags);
            auto jobs = jobsByFirm_.find(firm.firmID);
            // A firm for which no job was made has no entry in the map and gets an empty list.
            object["jobs"] = jobs == jobsByFirm_.end() ? nlohmann::json::array() : jobs->second;
            entry.object = object;
            // Built by hand and not with reference, because a firm's row uses "name" and "avatar"
            // where other kinds use "title" and "pictureUrl".
            entry.reference = base(entry, at(2023, 6, 1));
            entry.reference["name"] = firm.name;
            entry.reference["avatar"] = entry.imageURL;
            entry.reference["thumbUrl"] = entry.imageURL;
            entry.reference["contentUrl"] = entry.contentURL;
            entry.reference["additionalInfo"] = location;
            // No profile is named here, but the key itself is kept so that the firm still has a
            // member list.
            entry.people["members"] = {};
            entry.searchText =
                platform::lowercasedASCII(firm.name + " " + location + " " + firm.about);
            catalogue_.add(std::move(entry));
        }
    }

    void addNews() {
        SampleRandom random(0x4E455753);
        const auto& firms = SampleDirectory::shared().firms();
        int64_t newest = at(2025, 6, 27, 7, 30);
        std::string previousSlug;
        std::string previousTitle;
        for (size_t n = 1; n <= 110; ++n) {
            const auto& firm = random.pick(firms);
            const auto& asset = random.pick(kAssetClasses);
            const auto& theme = random.pick(kThemes);
            std::string title;
            // Five headlines take turns by number. Cases 0 and 2 draw one more random number than
            // the others, so the draws per article are not constant.
            switch (n % 5) {
            case 0:
                title = firm.name + " commits $" + std::to_string(random.between(40, 900)) +
                        "m to " + asset + " managers";
                break;
            case 1:
                title = capitalized(theme) + " climbs the agenda of " + firm.city + " trustees";
                break;
            case 2:
                title = "Survey: " + std::to_string(random.between(21, 78)) +
                        "% of allocators plan more " + asset;
                break;
            case 3:
                title = firm.name + " names new head of " + asset;
                break;
            default:
                title = "Why " + asset + " returns diverged this quarter";
            }
            ContentItem entry = item(identifier("news", n), "NEWS", "investment-news", title);
            const auto& publication = kPublications[n % kPublications.size()];
            // Higher numbers are older, 19 hours apart: before the shift, article 1 falls on 26
            // June at 12:30. The cast makes the product 64-bit from the start; 19 * 3600 * 1000000
            // alone is too large for an int.
            int64_t created = newest - int64_t(n) * 19 * 3600 * 1000000;
            entry.imageURL = media("cover", entry.uniqueID);
            std::string lede = "Allocators at " + firm.name +
                               " and elsewhere are reviewing their " + asset + " exposure as " +
                               theme + " shapes new mandates.";
            // The article is served here: the publishers' hosts are invented.
            std::string sourceURL = origin_ + SampleContent::kArticlesPath + entry.uniqueID + "/";
            // Numbers 8, 16 and so on to 104, which makes 13 videos among the 110 articles.
            // planFeed tells them apart by the "videoUrl" key that this flag adds to the
            // reference.
            bool isVideo = n % 8 == 0;
            std::string videoURL = "https://www.youtube.com/watch?v=qv" + std::to_string(n);
            std::string links;
            // Points to the article made just before, which is the next newer one. The first
            // article has none, so its links stay empty and paragraphs drops them.
            if (!previousSlug.empty())
                links = "Read also <a href=\"" + std::string(kWebSite) + previousSlug + "/\">" +
                        previousTitle + "</a> and the publisher's <a href=\"https://" +
                        publication.host + "/\">home page</a>.";

            nlohmann::json object = base(entry, created);
            object["title"] = title;
            object["source"] = publication.name;
            // Articles 1, 6, 11 and so on, the ones whose headline is about the trustees' agenda.
            object["is_featured"] = n % 5 == 1;
            object["url"] = sourceURL;
            object["image"] = entry.imageURL;
            object["description"] = paragraphs(
                {lede,
                 "Several trustees said the shift reflects lessons from the last cycle, when " +
                     asset + " valuations lagged public markets by two quarters.",
                 "Consultants expect more of the same next year, with " + theme +
                     " a recurring theme in manager searches.",
                 links});
            object["tags"] = tags({SampleNames::slugOf(theme), "asset-allocation"});
            if (isVideo) object["video_link"] = videoURL;
            entry.object = object;

            // The summary the news page shows carries the links.
            entry.reference = reference(entry, created, publication.name,
                                        links.empty() ? lede : lede + " " + links);
            // Replaces the cover that reference put here with a picture of the "thumb" kind.
            entry.reference["thumbUrl"] = media("thumb", entry.uniqueID);
            entry.reference["headerImageUrl"] = media("banner", entry.uniqueID);
            entry.reference["sourceUrl"] = sourceURL;
            if (isVideo) entry.reference["videoUrl"] = videoURL;
            // The links are left out, so a search does not find an article by its neighbour's
            // title.
            entry.searchText =
                platform::lowercasedASCII(title + " " + publication.name + " " + lede);
            // Saved for the next article before the entry is moved away.
            previousSlug = entry.slug;
            previousTitle = title;
            catalogue_.add(std::move(entry));
        }
    }

    void addEvents() {
        SampleRandom random(0x4556454E);
        const std::vector<std::string> formats = {"Forum", "Roundtable", "Summit", "Briefing",
                                                  "Dinner"};
        for (size_t n = 1; n <= 30; ++n) {
            std::string place = SampleNames::place(random);
            std::string name =
                capitalized(random.pick(kAssetClasses)) + " " + random.pick(formats) + " " + place;
            ContentItem entry =
                item(identifier("event", n), "EVENT", "institutional-investor-event", name);
            // Events are 12 days apart; odd numbers start at 09:00 and even ones at 18:30. Before
            // the shift, event 1 is on 14 September in the morning and event 2 on 26 September in
            // the evening.
            int64_t start =
                at(2025, 9, 2, n % 2 ? 9 : 18, n % 2 ? 0 : 30) + int64_t(n) * 12 * 86400 * 1000000;
            entry.imageURL = media("poster", entry.uniqueID);
            bool premium = n % 3 == 0;
            const std::string theme = random.pick(kThemes);
            std::string about = "A " + std::string(premium ? "closed-door" : "members'") +
                                " gathering in " + place + " on " + theme +
                                ", with allocators and managers in equal number.";

            // Counted as announced 60 days before it starts. The ll suffix matters: the span is
            // 5184000000000 microseconds, far past the range of an int. The reference below uses
            // the same date, so the two have to change together.
            nlohmann::json object = base(entry, start - 60ll * 86400 * 1000000);
            object["name"] = name;
            // The page's programme, long enough to scroll; the feed's row keeps to its first line.
            object["about"] = paragraphs(
                {about,
                 "The morning opens with a panel of chief investment officers on how their "
                 "committees weigh " +
                     theme +
                     " against the rest of the portfolio, followed by a discussion of "
                     "fees, capacity and co-investment rights.",
                 "After lunch, small tables of eight take one question each, from the first "
                 "ticket into a new strategy to the reports trustees actually read, and each "
                 "table brings its answer back to the room.",
                 "The day closes with drinks on the terrace. Attendance is limited to members "
                 "and their invited guests; the organisers confirm each place by e-mail.",
                 "The event is held under the Chatham House rule: what is said may be used, "
                 "but not who said it."});
            object["start_date"] = ServerTime::dateText(start);
            object["end_date"] = ServerTime::dateText(start + 8ll * 3600 * 1000000);
            object["location"] = place;
            object["address"] = std::to_string(random.between(2, 90)) + " Harbour Row, " + place;
            object["link"] = "https://events.quovana.example/" + SampleNames::slugOf(name) + "/";
            object["avatar"] = entry.imageURL;
            object["banner"] = media("banner", entry.uniqueID);
            object["is_premium"] = premium;
            object["tags"] = tags({"asset-allocation", "manager-selection"});
            entry.object = object;

            entry.reference = reference(entry, start - 60ll * 86400 * 1000000,
                                        SampleContent::eventLine(start) + " at " + place, about);
            entry.searchText = platform::lowercasedASCII(name + " " + place + " " + about);
            catalogue_.add(std::move(entry));
        }
    }

    void addJobs() {
        SampleRandom random(0x4A4F4253);
        const auto& firms = SampleDirectory::shared().firms();
        const auto& titles = Vocabulary::jobTitles();
        for (size_t n = 1; n <= 36; ++n) {
            // Strides through the directory seven firms at a time instead of drawing one. When the
            // number of firms shares no factor with 7, each firm is reached before any repeats.
            const auto& firm = firms[(n * 7) % firms.size()];
            std::string title = random.pick(titles);
            ContentItem entry =
                item(identifier("job", n), "JOB", "investment-jobs", title + " at " + firm.name);
            // item was given the title with the firm's name so that the slug holds both. The plain
            // job title is put back here, before reference copies it into the row.
            entry.title = title;
            entry.imageURL = media("logo", firm.firmID);
            std::string country = CountryNames::name(firm.countryCode);
            std::string location = firm.city + ", " + country;
            // One day apart going back, so before the shift job 1 dates from 30 April.
            int64_t created = at(2025, 5, 1) - int64_t(n) * 86400 * 1000000;

            nlohmann::json object = base(entry, created);
            object["job_title"] = title;
            object["country"] = country;
            object["city"] = firm.city;
            object["company"] = firm.name;
            const std::string first = random.pick(kAssetClasses);
            const std::string second = random.pick(kAssetClasses);
            // Long enough to scroll, as a real posting is.
            object["job_description"] = paragraphs(
                {firm.name + " is looking for " + withArticle(title) + " to join its team in " +
                     firm.city + ".",
                 "You will work closely with the investment committee on " + first + " and " +
                     second + ".",
                 "What you will do: source and assess new managers, write the memos the committee "
                 "decides on, monitor the existing portfolio against its benchmarks and present "
                 "the quarterly review to the trustees.",
                 "What you bring: five years or more in institutional investing, a sound grasp of "
                 "fund terms and cash-flow modelling, and the judgement to say no to a good story.",
                 "What we offer: a small team with a long horizon, a seat at every committee "
                 "meeting and room to build the " +
                     first + " programme as it grows.",
                 "Send a short note and your CV through the Apply button; every application is "
                 "read by the hiring manager."});
            object["firm"] = firmSummary(firm);
            entry.object = object;

            entry.reference = reference(entry, created, location, firm.name);
            entry.searchText = platform::lowercasedASCII(title + " " + firm.name + " " + location);
            // operator[] creates a null value at a firm's first job, and push_back turns null into
            // an array. This copies the finished reference, so it must come after the reference is
            // built and before the entry is moved.
            jobsByFirm_[firm.firmID].push_back(entry.reference);
            catalogue_.add(std::move(entry));
        }
    }

    void addAnnouncements() {
        SampleRandom random(0x534E48);
        const auto& firms = SampleDirectory::shared().firms();
        const std::vector<std::string> kinds = {"Search", "Hire", "Termination"};
        for (size_t n = 1; n <= 24; ++n) {
            const auto& firm = firms[(n * 5) % firms.size()];
            // The remainder starts at 1, so the kinds run Hire, Termination, Search and then over
            // again.
            const auto& kind = kinds[n % kinds.size()];
            const auto& asset = random.pick(kAssetClasses);
            std::string title = kind == "Search" ? firm.name + " searches for " + asset + " manager"
                                : kind == "Hire" ? firm.name + " hires " + asset + " manager"
                                                 : firm.name + " ends " + asset + " mandate";
            ContentItem entry =
                item(identifier("announcement", n), "SNH", "search-and-hire", title);
            entry.imageURL = media("logo", firm.firmID);
            // Three days apart going back, which puts announcement 1 on 29 May before the shift.
            // 86400000000 is one day in microseconds.
            int64_t created = at(2025, 6, 1) - int64_t(n) * 3 * 86400000000;
            std::string mandate = "$" + std::to_string(random.between(25, 600)) + "m";
            std::string description = firm.name + " " +
                                      (kind == "Search" ? "opened a search for" : "announced") +
                                      " a " + mandate + " " + asset + " mandate.";

            nlohmann::json object = base(entry, created);
            object["title"] = title;
            // The page tells the story behind the line the feed shows.
            object["description"] = paragraphs(
                {description,
                 "The decision follows a review of the " + asset +
                     " portfolio by the investment committee and its consultant, which looked at "
                     "fees, capacity and how the managers behaved through the last downturn.",
                 kind == "Termination"
                     ? "The assets move to the remaining managers of the programme until a "
                       "replacement is chosen; no search has been announced yet."
                     : "Managers were asked for a track record of at least seven years, "
                       "institutional clients in the region and a team that has stayed together "
                       "through a full cycle.",
                 "The committee expects to report on the mandate at its next quarterly meeting, "
                 "with the funding phased over two to three quarters.",
                 "Members who follow " + firm.name + " hear of further steps here first."});
            // The notice is served here: the dispatch's host is invented.
            object["source_link"] = origin_ + SampleContent::kArticlesPath + entry.uniqueID + "/";
            object["mandate_size"] = mandate;
            object["announcement_published_date"] = ServerTime::dayText(created);
            object["plan"] = firmSummary(firm);
            object["announcement_type"] = kind;
            entry.object = object;

            entry.reference = reference(entry, created, kind, description);
            entry.searchText = platform::lowercasedASCII(title + " " + description);
            catalogue_.add(std::move(entry));
        }
    }

    void addRankings() {
        const auto& directory = SampleDirectory::shared();
        const auto& people = directory.people();
        const std::vector<std::string> roles = {"Chief Investment Officers", "Trustees",
                                                "Portfolio Managers", "Rising Stars"};
        for (size_t n = 1; n <= 12; ++n) {
            // A month apart, the newest a fortnight before the world's day; each names the year
            // it was published in.
            int64_t published = at(2025, 6, 14) - int64_t(n - 1) * 30 * 86400 * 1000000;
            // Read from the shifted date, so titles follow the world's day. Even unshifted the
            // twelve span two years: the last lies 330 days before the first, on 19 July 2024.
            const std::string year = ServerTime::dateText(published).substr(0, 4);
            // There are eight asset classes and four roles, so n alone would repeat the pair after
            // eight. With n / 8 added, ranking 1 is Trustees in Venture capital (role 1, asset 1)
            // while ranking 9 is Portfolio Managers in Venture capital (role 10 % 4 = 2, asset 1).
            const std::string& role = roles[(n + n / 8) % roles.size()];
            const std::string& asset = kAssetClasses[n % kAssetClasses.size()];
            // The role moves on after the eighth, so no two rankings share a title.
            std::string name = "Top 10 " + role + " in " + capitalized(asset) + " " + year;
            ContentItem entry = item(identifier("catalogue", n), "RANKING", "rankings", name);
            entry.imageURL = media("cover", entry.uniqueID);
            std::string brief =
                "Ten people who shaped " + asset + " allocation this year, chosen by their peers.";
            std::string description = "Members nominated " + platform::lowercasedASCII(role) +
                                      " whose " + asset + " programmes stood out in " + year +
                                      "; a panel of past honourees chose the ten.";
            // The ten are copied into the object as the directory has them at build time, unlike a
            // syndicate's leads and followers, which are kept as profile ids.
            nlohmann::json listed = nlohmann::json::array();
            // The remainder is at most people.size() - 2, and the 1 added to it keeps the index
            // between 1 and the last person. With 41 people, ranking 1 puts index 1 + 8 % 40 = 9
            // at rank 1 and index 14 at rank 2.
            for (size_t rank = 1; rank <= 10; ++rank) {
                // Skip the concierge, at index 0.
                const auto& person = people[1 + (n * 3 + rank * 5) % (people.size() - 1)].record;
                // May be null, as for a person without a firm; the row then keeps its "firm_logo"
                // key with an empty text.
                const auto* firm = directory.firm(person.firmID.value_or(""));
                listed.push_back({{"name", person.name()},
                                  {"professional_headline", person.headline.value_or("")},
                                  {"profile_unique_id", person.profileID},
                                  {"unique_id", person.profileID},
                                  {"type", "PROFILE"},
                                  {"firm_name", person.companyName.value_or("")},
                                  {"firm_unique_id", person.firmID.value_or("")},
                                  {"avatar", media("avatar", person.profileID)},
                                  {"firm_logo", firm ? media("logo", firm->firmID) : std::string()},
                                  {"rank", rank}});
            }
            nlohmann::json object = base(entry, published);
            object["name"] = name;
            object["description"] = description;
            object["brief_description"] = brief;
            object["published"] = ServerTime::dateText(published);
            object["image"] = entry.imageURL;
            object["listitem_set"] = listed;
            entry.object = object;

            entry.reference =
                reference(entry, published, ServerTime::dateText(published).substr(0, 4), name);
            entry.searchText = platform::lowercasedASCII(name + " " + brief);
            catalogue_.add(std::move(entry));
        }
    }

    void addSyndicates() {
        auto profiles = SampleDirectory::shared().profileOnlyIDs();
        const std::vector<std::string> numerals = {"I", "II", "III", "IV"};
        // A live deal shows the green plate.
        const std::vector<std::string> states = {"Live", "Closing soon", "Closed"};
        for (size_t n = 1; n <= 12; ++n) {
            // Six themes and four numerals repeat together only after 12, so the twelve titles
            // differ: number 1 is "Emerging markets Co-Investment II" and number 7 "Emerging
            // markets Co-Investment IV". A thirteenth would repeat the first.
            std::string title = capitalized(kThemes[n % kThemes.size()]) + " Co-Investment " +
                                numerals[n % numerals.size()];
            ContentItem entry = item(identifier("syndicate", n), "SYNDICATE", "syndicates", title);
            entry.imageURL = media("cover", entry.uniqueID);
            // Nine days apart going forward, unlike the news and jobs: before the shift, from 12
            // February to 22 May.
            int64_t created = at(2025, 2, 3) + int64_t(n) * 9 * 86400000000;
            const auto& status = states[n % states.size()];
            std::string summary = "A club deal alongside experienced sponsors in " +
                                  kThemes[n % kThemes.size()] + ", open to accredited members.";

            nlohmann::json object = base(entry, created);
            object["title"] = title;
            // The page shows the summary as HTML, with a link to the deal's term sheet.
            const std::string documents = origin_ + "/documents/" + entry.uniqueID + "/";
            object["summary"] = "<p>" + summary + " See the <a href=\"" + documents +
                                "term-sheet.pdf\">term sheet</a>.</p>";
            object["status"] = status;
            object["target_close_date"] = ServerTime::dateText(created + 90ll * 86400 * 1000000);
            // The final date exists for closed deals only, 30 days after the target date.
            if (status == "Closed")
                object["final_close_date"] =
                    ServerTime::dateText(created + 120ll * 86400 * 1000000);
            object["pictureUrl"] = entry.imageURL;
            object["documents"] = nlohmann::json::array(
                {{{"name", "Term sheet"}, {"url", documents + "term-sheet.pdf"}},
                 {{"name", "Investment memorandum"}, {"url", documents + "memo.pdf"}}});
            entry.object = object;
            entry.people["leads"] = {profiles[n % profiles.size()]};
            std::vector<std::string> followers;
            // Makes three to six followers, each three profiles further on from the lead at n. For
            // n = 3 they sit at 6, 9, 12, 15, 18 and 21, wrapped to the list's size. With more
            // than 18 profiles, neither the lead nor a follower comes up twice.
            for (size_t k = 1; k <= 3 + n % 4; ++k)
                followers.push_back(profiles[(n + k * 3) % profiles.size()]);
            entry.people["followers"] = followers;

            entry.reference = reference(entry, created, status, summary);
            entry.searchText = platform::lowercasedASCII(title + " " + summary);
            catalogue_.add(std::move(entry));
        }
    }

    // The home feed: rounds of a fixed pattern of blocks, each round taking the next items of
    // every kind.
    void planFeed() {
        // These lists point into the catalogue's own vector. They stay valid because only feed
        // blocks are added from here on, and those live in a separate vector.
        auto news = catalogue_.ofType("NEWS");
        std::vector<const ContentItem*> videos;
        std::vector<const ContentItem*> articles;
        for (const auto* item : news)
            (item->reference.contains("videoUrl") ? videos : articles).push_back(item);
        auto events = catalogue_.ofType("EVENT");
        auto jobs = catalogue_.ofType("JOB");
        auto announcements = catalogue_.ofType("SNH");
        auto firms = catalogue_.ofType("FIRM");
        auto rankings = catalogue_.ofType("RANKING");
        auto syndicates = catalogue_.ofType("SYNDICATE");
        std::vector<std::string> people;
        // The concierge is left out of the people the feed suggests.
        for (const auto& person : SampleDirectory::shared().people())
            if (person.record.profileID != SampleDirectory::kConciergeID)
                people.push_back(person.record.profileID);

        // One cursor for each kind, kept across rounds: articles, events, people, jobs, rankings,
        // announcements, syndicates and firms. Videos need none, as they go by the round number.
        size_t next[8] = {};
        // Advances the caller's cursor and wraps at the end of the list, which must not be empty.
        // A round uses seven of the 97 articles, so the fourteenth takes indexes 91 to 97, and 97
        // wraps to the first article.
        auto take = [&](const std::vector<const ContentItem*>& items, size_t& cursor,
                        size_t count) {
            std::vector<std::string> ids;
            for (size_t i = 0; i < count; ++i)
                ids.push_back(items[cursor++ % items.size()]->uniqueID);
            return ids;
        };
        for (size_t round = 0; round < feedRounds_; ++round) {
            // Every other round's jobs and announcements run past the three rows a section
            // shows at first.
            const bool longLists = round % 2 == 1;
            // The empty braces leave the block's title unset; only the PROFILE block has one. The
            // three article blocks share a cursor, so an article shown here is not taken again by
            // the next two in the round.
            catalogue_.addFeedBlock({"FEATURED_NEWS", take(articles, next[0], 1), {}});
            catalogue_.addFeedBlock({"NEWS", take(articles, next[0], 3), {}});
            catalogue_.addFeedBlock({"EVENT", take(events, next[1], 2), {}});
            std::vector<std::string> persons;
            for (size_t i = 0; i < 4; ++i)
                persons.push_back(people[next[2]++ % people.size()]);
            catalogue_.addFeedBlock({"PROFILE", persons, "People to know"});
            catalogue_.addFeedBlock({"JOB", take(jobs, next[3], longLists ? 5 : 3), {}});
            catalogue_.addFeedBlock({"RANKING", take(rankings, next[4], 1), {}});
            catalogue_.addFeedBlock({"SIMPLE_NEWS", take(articles, next[0], 3), {}});
            catalogue_.addFeedBlock({"SNH", take(announcements, next[5], longLists ? 4 : 2), {}});
            // In a given round this takes index round % 12, while the promotion below is half the
            // list further on. In round 3 they are indexes 3 and 9.
            catalogue_.addFeedBlock({"SYNDICATE", take(syndicates, next[6], 1), {}});
            // The promotion, right after the syndicate block, features another syndicate, so
            // paging through the feed never shows one syndicate twice in a row.
            if (round % 3 == 0)
                catalogue_.addFeedBlock(
                    {"PROMO",
                     {syndicates[(round + syndicates.size() / 2) % syndicates.size()]->uniqueID},
                     {}});
            catalogue_.addFeedBlock({"FIRM", take(firms, next[7], 2), {}});
            // Thirteen rounds pass before a video repeats. The remainder needs at least one video,
            // which the news loop provides.
            catalogue_.addFeedBlock({"VIDEO_NEWS", {videos[round % videos.size()]->uniqueID}, {}});
        }
    }

    // Has no closing slash, because paths such as "/documents/" are appended directly.
    std::string origin_;
    // Microseconds added to each sample date by at, fixed when the Builder is made.
    int64_t shift_;
    size_t feedRounds_;
    ContentCatalogue catalogue_;
    // Filled by the jobs, read by the firms.
    std::map<std::string, nlohmann::json> jobsByFirm_;
};

} // namespace

// With feedRounds at 0 the catalogue still has its items but no feed blocks.
ContentCatalogue SampleContent::build(const std::string& origin, int64_t worldTime,
                                      size_t feedRounds) {
    return Builder(origin, worldTime, feedRounds).build();
}

// Formats an instant in UTC with a twelve-hour clock, as in "Sep 14 2025, 09:00 AM". Hours 0 and
// 12 both leave remainder 0 and are written as 12, so midnight reads "12:00 AM", noon "12:00 PM"
// and 18:30 "06:30 PM".
std::string SampleContent::eventLine(int64_t microseconds) {
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    using namespace std::chrono;
    // The parameter hides the chrono type of the same name, so the type has to be written in full
    // here.
    auto instant = sys_seconds(duration_cast<seconds>(std::chrono::microseconds(microseconds)));
    // floor rounds down for instants before 1970 as well, which keeps the time of day from going
    // negative.
    auto day = floor<days>(instant);
    year_month_day date(day);
    hh_mm_ss time(instant - day);
    long hour = time.hours().count();
    char text[48];
    std::snprintf(text, sizeof text, "%s %u %d, %02ld:%02ld %s",
                  kMonths[unsigned(date.month()) - 1], unsigned(date.day()), int(date.year()),
                  hour % 12 == 0 ? 12 : hour % 12, long(time.minutes().count()),
                  hour < 12 ? "AM" : "PM");
    return text;
}

} // namespace server
