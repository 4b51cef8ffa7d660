/*
 * Registers the member-only routes for catalogue items and answers them from the shared context. A
 * page request finds the item by id and type, then lets a MemberView built for that request add
 * what depends on the member. The actions write to two stores: opinions, which hold downvotes and
 * reports, and responses, which hold one state word per member and item. MemberView reads both
 * back, so a state written here shows up in the next page the member loads. Deep links and share
 * texts also accept profiles, and deep links reach chats too.
 */
#include "Server/Endpoints/ContentEndpoints.h"
#include "Server/Endpoints/SitePageLayout.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/ChatJSON.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/ProfileEndpoints.h"
#include "Server/Endpoints/ProfileJSON.h"
#include "Server/Store/OpinionStore.h"

#include <algorithm>

namespace server {

// An id of another type gets the same answer as an unknown one, so a job's id under "news/{}/" is
// not found. The result refers to the catalogue's own entry and must not be kept beyond it.
const ContentItem& ContentEndpoints::item(const std::string& uniqueID,
                                          const std::string& type) const {
    const auto* item = context_.catalogue.find(uniqueID);
    if (!item || item->type != type) throw ApiError::notFound("This item");
    return *item;
}

bool ContentEndpoints::exists(const std::string& uniqueID) const {
    return context_.catalogue.find(uniqueID) || context_.members.find(uniqueID);
}

// The handler runs long after this method has returned, so it copies `type` instead of capturing
// the reference. It also holds `this`, so the endpoints object must outlive the router's use of
// the route.
void ContentEndpoints::addPage(ApiRouter& router, const std::string& pattern,
                               const std::string& type) {
    router.add("GET", pattern, kMember, [this, type](ApiRequest& request) {
        MemberView view(context_, request.profileID());
        nlohmann::json object = view.object(item(request.pathValue(0), type));
        nlohmann::json payload = {{"obj", object}};
        // The status is repeated beside "obj"; MemberView::object sets it for syndicates, so the
        // key exists whenever this line runs.
        if (type == "SYNDICATE") payload["access_status"] = object["access_status"];
        return ApiAnswer(payload);
    });
}

nlohmann::json ContentEndpoints::shareInfo(const std::string& title,
                                           const std::string& link) const {
    // Every channel except mail takes the same link and text pair and differs only in its wording;
    // mail needs a subject and an HTML body.
    auto item = [&](const std::string& text) {
        return nlohmann::json{{"link", link}, {"text", text}};
    };
    return {{"mail",
             {{"title", title + " on Quovana"},
              {"html", "<p>I thought this would interest you:</p><p><a href=\"" + link + "\">" +
                           title + "</a></p>"}}},
            {"facebook", item(title)},
            {"twitter", item(title + " #Quovana")},
            {"messages", item("Have a look at this on Quovana: " + title)},
            {"other", item(title)}};
}

nlohmann::json ContentEndpoints::deepLinkObject(ApiRequest& request, const std::string& link) {
    // A link to the site counts by its path; a slug or an id stands for itself.
    std::string path = link;
    if (auto scheme = path.find("://"); scheme != std::string::npos) {
        auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "" : path.substr(slash + 1);
    }
    // Without a query or fragment the search gives npos, and substr then keeps the whole path.
    path = path.substr(0, path.find_first_of("?#"));
    while (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    while (!path.empty() && path.back() == '/')
        path.pop_back();

    MemberView view(context_, request.profileID());
    // The first match wins: a slug comes before an item id, then a profile, then a chat. Changing
    // the order would change what an ambiguous name opens.
    if (const auto* item = context_.catalogue.findBySlug(path)) return view.object(*item);
    if (const auto* item = context_.catalogue.find(path)) return view.object(*item);
    // A profile link loses its prefix here, while a bare profile id is taken as it is, so both
    // forms reach the same lookup.
    std::string profileID = path.starts_with(ProfileJSON::kSitePath)
                                ? path.substr(std::string(ProfileJSON::kSitePath).size())
                                : path;
    if (TextRules::isIdentifier(profileID))
        if (auto member = context_.members.find(profileID))
            return ProfileEndpoints::profileObject(context_, view, *member);
    // A chat answers its own members only; to anyone else it does not exist.
    if (TextRules::isIdentifier(path)) {
        auto chat = context_.chats.find(path);
        if (chat && std::find(chat->members.begin(), chat->members.end(), request.profileID()) !=
                        chat->members.end())
            return ChatJSON(context_, request.profileID())
                .chat(context_.chats.summary(*chat, request.profileID()));
    }
    throw ApiError::notFound("The linked item");
}

std::optional<std::string> ContentEndpoints::articlePage(const std::string& uniqueID) const {
    const auto* item = context_.catalogue.find(uniqueID);
    // Only these two types have an article page; any other item yields nullopt, just as an unknown
    // id does.
    if (!item || (item->type != "NEWS" && item->type != "SNH")) return std::nullopt;
    // A key that is missing or holds something other than a string reads as empty text, so the
    // page is still built without it.
    const auto text = [&](const char* key) {
        auto value = item->object.find(key);
        return value != item->object.end() && value->is_string() ? value->get<std::string>()
                                                                 : std::string();
    };
    const std::string title = SitePageLayout::escaped(item->title);
    return SitePageLayout::page(title, "<p class=\"meta\">" + text("source") + "</p>" +
                                           text("description"));
}

void ContentEndpoints::addRoutes(ApiRouter& router) {
    addPage(router, "news/{}/", "NEWS");
    addPage(router, "events/{}/", "EVENT");
    addPage(router, "jobs/{}/", "JOB");
    addPage(router, "snh/{}/", "SNH");
    addPage(router, "firm/{}/", "FIRM");
    addPage(router, "ranking-lists/{}/", "RANKING");
    addPage(router, "syndicate/{}/", "SYNDICATE");
    addEventAnswers(router);

    router.add("POST", "data/deeplink/", kMember, [this](ApiRequest& request) {
        return ApiAnswer({{"obj", deepLinkObject(request, request.requiredText("url"))}});
    });
    router.add("GET", "data/{}/shareinfo/", kMember, [this](ApiRequest& request) {
        const std::string& uniqueID = request.pathValue(0);
        // The catalogue is asked first; only an id it does not know is looked up among the
        // members.
        if (const auto* item = context_.catalogue.find(uniqueID))
            return ApiAnswer({{"shareInfo", shareInfo(item->title, item->contentURL)}});
        auto member = context_.members.find(uniqueID);
        if (!member) throw ApiError::notFound("This item");
        // The member's link is taken from the profile reference, so a shared profile carries the
        // same address as the profile shown elsewhere.
        auto reference = ProfileJSON::reference(*member, context_.origin);
        return ApiAnswer(
            {{"shareInfo", shareInfo(member->name(), reference["contentUrl"].get<std::string>())}});
    });
    router.add("POST", "data/{}/dislike/", kMember, [this](ApiRequest& request) {
        // Checked before recording, so no opinion is stored for an id that names neither an item
        // nor a profile.
        if (!exists(request.pathValue(0))) throw ApiError::notFound("This item");
        context_.opinions.record(request.profileID(), request.pathValue(0), OpinionStore::kDislike,
                                 std::nullopt);
        return ApiAnswer();
    });
    router.add("POST", "data/{}/flag/", kMember, [this](ApiRequest& request) {
        if (!exists(request.pathValue(0))) throw ApiError::notFound("This item");
        // The comment is optional; a report without one is recorded with no text.
        auto comment = request.optionalText("comment", 2000);
        context_.opinions.record(request.profileID(), request.pathValue(0), OpinionStore::kReport,
                                 comment);
        return ApiAnswer();
    });
    router.add("GET", "jobs/instruction/{}/", kMember, [this](ApiRequest& request) {
        const auto& job = item(request.pathValue(0), "JOB");
        // Although this is a GET, it changes state: asking for the instruction marks the job as
        // applied for. Asking again writes the same word.
        context_.responses.setState(request.profileID(), job.uniqueID, "APPLIED");
        return ApiAnswer({{"instruction", "Apply on the firm's own careers page; mention that you "
                                          "found the role on Quovana."}});
    });
    router.add("POST", "syndicate/request-access/{}/", kMember, [this](ApiRequest& request) {
        const auto& syndicate = item(request.pathValue(0), "SYNDICATE");
        auto member = context_.members.find(request.profileID());
        // Accreditation is read from the member's record on each request and checked before any
        // state is written, so a refused request leaves the standing as it was.
        if (!member || !member->accredited)
            throw ApiError("NON_ACCREDITED", "Syndicates are open to accredited investors. "
                                             "Complete the questionnaire to continue.");
        MemberView view(context_, request.profileID());
        // Only a member with no standing yet, or one stored as RESTRICTED, moves to PENDING.
        // Without this test a member already GRANTED would drop back to PENDING by asking again;
        // here the repeat succeeds and changes nothing.
        if (view.syndicateAccess(syndicate.uniqueID) == "RESTRICTED")
            context_.responses.setState(request.profileID(), syndicate.uniqueID, "PENDING");
        return ApiAnswer();
    });
}

// Each answer is stored as the action word that MemberView::eventAction returns next, so the
// stored word is both the member's state and what the event page offers.
void ContentEndpoints::addEventAnswers(ApiRouter& router) {
    // An invitation-only event goes from REQUEST_INVITE to PENDING; an open one from RSVP to
    // CANCEL (attending, so the page offers to cancel) and back.
    router.add("POST", "events/{}/request-invite/", kMember, [this](ApiRequest& request) {
        const auto& event = item(request.pathValue(0), "EVENT");
        // An event without "is_premium" counts as open and refuses invitation requests.
        if (!event.object.value("is_premium", false))
            throw ApiError("NOT_INVITE_ONLY", "This event is open to every member.");
        context_.responses.setState(request.profileID(), event.uniqueID, "PENDING");
        return ApiAnswer::withMessage(nlohmann::json::object(),
                                      "Your request was sent. The organisers will let you know.");
    });
    router.add("POST", "events/{}/rsvp/", kMember, [this](ApiRequest& request) {
        const auto& event = item(request.pathValue(0), "EVENT");
        // The effective action is tested, not "is_premium": an invitation-only event with no
        // stored answer gives REQUEST_INVITE and is refused, but one whose stored word is RSVP
        // goes through. A second RSVP finds CANCEL and simply stores it again.
        std::string action = MemberView(context_, request.profileID()).eventAction(event);
        if (action == "REQUEST_INVITE" || action == "PENDING")
            throw ApiError("INVITATION_REQUIRED", "This event is by invitation only.");
        context_.responses.setState(request.profileID(), event.uniqueID, "CANCEL");
        return ApiAnswer::withMessage(nlohmann::json::object(), "See you there!");
    });
    router.add("POST", "events/{}/cancel/", kMember, [this](ApiRequest& request) {
        const auto& event = item(request.pathValue(0), "EVENT");
        std::string action = MemberView(context_, request.profileID()).eventAction(event);
        // Only a member who is attending can cancel, so a pending invitation request cannot be
        // turned into RSVP this way.
        if (action != "CANCEL")
            throw ApiError("NOT_ATTENDING", "You have not said you will attend this event.");
        // RSVP is stored rather than the answer being removed. With no answer, an invitation-only
        // event would fall back to REQUEST_INVITE and the member would have to ask again.
        context_.responses.setState(request.profileID(), event.uniqueID, "RSVP");
        return ApiAnswer::withMessage(nlohmann::json::object(), "Your RSVP is cancelled.");
    });
}

} // namespace server
