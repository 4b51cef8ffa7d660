/*
 * Builds the JSON of items and profiles for one member. The constructor loads the member's
 * bookmarks, hidden ids and responses once, and the methods then look them up in memory, so a list
 * of many items needs no further query for these. Catalogue entries are copied before anything
 * personal is added. Changes stored after construction are not seen by an existing view.
 */
#include "Server/Endpoints/MemberView.h"

#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/ProfileJSON.h"
#include "Server/Endpoints/SitePages.h"

#include <string_view>

namespace server {

namespace {

// Matched literally: a link is recognised only if href is its first attribute, in double quotes
// and in lower case.
constexpr std::string_view kLinkStart = "<a href=\"";
constexpr std::string_view kLinkEnd = "</a>";

} // namespace

// The argument is moved into profileID_, so the loads must read the member instead. That relies on
// profileID_ being declared before the three containers, since members are initialised in
// declaration order.
MemberView::MemberView(ServerContext& context, std::string profileID)
    : context_(context), profileID_(std::move(profileID)),
      bookmarks_(context.bookmarks.byItem(profileID_)),
      hidden_(context.opinions.hiddenItems(profileID_)),
      responses_(context.responses.states(profileID_)) {}

nlohmann::json MemberView::bookmarkInfo(const std::string& itemID) const {
    auto found = bookmarks_.find(itemID);
    if (found == bookmarks_.end()) return {{"is_bookmarked", false}};
    return {{"bookmark_id", found->second.bookmarkID},
            {"is_bookmarked", true},
            {"created", ServerTime::dateText(found->second.created)}};
}

std::optional<nlohmann::json> MemberView::reference(const std::string& itemID) const {
    if (const auto* item = context_.catalogue.find(itemID)) return reference(*item);
    if (auto member = context_.members.find(itemID)) return profileReference(*member);
    return std::nullopt;
}

nlohmann::json MemberView::reference(const ContentItem& item) const {
    // A copy, since the catalogue's reference is shared by all members and must not take on one
    // member's bookmark.
    nlohmann::json reference = item.reference;
    reference["bookmarkInfo"] = bookmarkInfo(item.uniqueID);
    return reference;
}

nlohmann::json MemberView::profileReference(const MemberRecord& member) const {
    nlohmann::json reference = ProfileJSON::reference(member, context_.origin);
    reference["bookmarkInfo"] = bookmarkInfo(member.profileID);
    return reference;
}

std::vector<nlohmann::json>
MemberView::profileReferences(const std::vector<std::string>& ids) const {
    std::vector<nlohmann::json> references;
    for (const auto& member : context_.members.findAll(ids))
        references.push_back(profileReference(member));
    return references;
}

std::string MemberView::syndicateAccess(const std::string& syndicateID) const {
    auto found = responses_.find(syndicateID);
    return found == responses_.end() ? "RESTRICTED" : found->second;
}

std::string MemberView::eventAction(const ContentItem& event) const {
    auto found = responses_.find(event.uniqueID);
    // A stored answer wins over the event's default, so an invitation-only event can show RSVP or
    // CANCEL once that word is stored.
    if (found != responses_.end()) return found->second;
    return event.object.value("is_premium", false) ? "REQUEST_INVITE" : "RSVP";
}

nlohmann::json MemberView::object(const ContentItem& item) const {
    nlohmann::json object = item.object;
    // Each group of people is kept as ids under its key and filled in now, so the page shows the
    // current profiles.
    for (const auto& [key, ids] : item.people)
        object[key] = profileReferences(ids);
    if (item.type == "FIRM") {
        nlohmann::json members = nlohmann::json::array();
        // The viewer is left out of their own firm's list.
        for (const auto& member : context_.members.inFirm(item.uniqueID))
            if (member.profileID != profileID_) members.push_back(profileReference(member));
        object["members"] = members;
    }
    if (item.type == "EVENT") object["action"] = {{"type", eventAction(item)}};
    if (item.type == "SYNDICATE") {
        std::string access = syndicateAccess(item.uniqueID);
        object["access_status"] = access;
        showDocuments(object, item.uniqueID, access == "GRANTED");
    }
    object["bookmarkInfo"] = bookmarkInfo(item.uniqueID);
    return object;
}

void MemberView::showDocuments(nlohmann::json& object, const std::string& syndicateID,
                               bool granted) const {
    const std::string origin = context_.origin;
    const std::string folder = origin + SitePages::kDocumentsPath + syndicateID + "/";
    // The reader of a document sends no session, so its link carries the member's access.
    const auto signedURL = [&](const std::string& url) {
        // The origin is cut off and only the path goes into the query, so `url` must begin with
        // this server's origin.
        return url + context_.documentLinks.query(profileID_, url.substr(origin.size()));
    };
    if (!granted) {
        object.erase("documents");
    } else if (auto documents = object.find("documents"); documents != object.end()) {
        for (auto& document : *documents)
            if (document.contains("url") && document["url"].is_string())
                document["url"] = signedURL(document["url"].get<std::string>());
    }
    auto summary = object.find("summary");
    if (summary == object.end() || !summary->is_string()) return;
    // The summary's links to the documents are signed too, or taken out with their text kept.
    std::string html = summary->get<std::string>();
    const std::string start = std::string(kLinkStart) + folder;
    // Each pass handles one link and leaves `at` behind it, so the search moves forward only.
    for (size_t at = html.find(start); at != std::string::npos; at = html.find(start, at)) {
        const size_t urlStart = at + kLinkStart.size();
        const size_t urlEnd = html.find('"', urlStart);
        const size_t textStart = html.find('>', urlEnd);
        const size_t textEnd = html.find(kLinkEnd, textStart);
        // A search that starts at npos gives npos again, so the three results can be tested
        // together. A link that is cut short ends the loop and the rest of the text stays as it
        // is.
        if (urlEnd == std::string::npos || textStart == std::string::npos ||
            textEnd == std::string::npos)
            break;
        if (granted) {
            const std::string url = signedURL(html.substr(urlStart, urlEnd - urlStart));
            html.replace(urlStart, urlEnd - urlStart, url);
            // The signed link still begins with the searched text; without this step the loop
            // would find it again and sign it forever.
            at = urlStart + url.size();
        } else {
            const std::string text = html.substr(textStart + 1, textEnd - textStart - 1);
            // The whole anchor gives way to its inner text: an anchor around "Terms" between "See
            // " and " now" leaves "See Terms now", and the search goes on after "Terms".
            html.replace(at, textEnd + kLinkEnd.size() - at, text);
            at += text.size();
        }
    }
    *summary = html;
}

} // namespace server
