/*
 * Lists, adds and removes the signed-in member's bookmarks. The store keeps item identifiers with
 * their kinds, and a `MemberView` turns each identifier into the reference the client shows, or
 * into nothing when it has none to give. Listing and adding both depend on that lookup, while
 * removing goes to the store alone.
 */
#include "Server/Endpoints/BookmarkEndpoints.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/Paging.h"

namespace server {

namespace {

const std::vector<std::pair<std::string, std::string>> kFilters = {
    {"NEWS", "News"},        {"EVENT", "Events"},           {"PROFILE", "People"},
    {"JOB", "Jobs"},         {"SNH", "Searches and hires"}, {"FIRM", "Firms"},
    {"RANKING", "Rankings"}, {"SYNDICATE", "Syndicates"}};

} // namespace

void BookmarkEndpoints::addRoutes(ApiRouter& router) {
    router.add("GET", "bookmarks/", kMember, [this](ApiRequest& request) {
        // Without a filter the store is asked for bookmarks of every kind. Only the form of a
        // given filter is checked here.
        auto filter = request.optionalText("filter");
        if (filter && !TextRules::isIdentifier(*filter))
            throw ApiError::invalidParameter("filter", "names an unknown kind");
        int64_t offset = Paging::offset(request);
        auto bookmarks =
            context_.bookmarks.page(request.profileID(), filter, offset, Paging::limit(request));
        MemberView view(context_, request.profileID());
        nlohmann::json items = nlohmann::json::array();
        // A bookmark whose item yields no reference is left out of the answer but stays in the
        // store.
        for (const auto& bookmark : bookmarks)
            if (auto reference = view.reference(bookmark.itemID)) items.push_back(*reference);
        nlohmann::json filters = nlohmann::json::array();
        for (const auto& [value, name] : kFilters)
            filters.push_back({{"displayName", name}, {"value", value}});
        // `from` and `count` go by the rows read, not the items shown, so the next page starts
        // after the skipped ones too. With offset 20, ten rows and two of them skipped, the answer
        // has eight items, `count` 10 and `from` 30.
        return ApiAnswer({{"filters", filters},
                          {"items", items},
                          {"from", offset + int64_t(bookmarks.size())},
                          {"count", bookmarks.size()}});
    });
    router.add("POST", "bookmarks/", kMember, [this](ApiRequest& request) {
        std::string itemID = request.requiredText("item_id");
        std::string itemType = request.requiredText("item_type");
        MemberView before(context_, request.profileID());
        // The item must resolve for this member and be of the kind the client named, so a stored
        // type agrees with its item. An identifier of the wrong form is not looked up at all and
        // gets the same answer as an unknown item.
        auto reference = TextRules::isIdentifier(itemID) ? before.reference(itemID) : std::nullopt;
        if (!reference || (*reference)["type"] != itemType)
            throw ApiError::notFound("The item to bookmark");
        context_.bookmarks.add(request.profileID(), itemID, itemType);
        // Looked up through a new view, made after the bookmark is stored, so the answer does not
        // rest on anything `before` read earlier.
        return ApiAnswer({{"obj", *MemberView(context_, request.profileID()).reference(itemID)}});
    });
    router.add("DELETE", "bookmarks/{}/", kMember, [this](ApiRequest& request) {
        if (!context_.bookmarks.remove(request.profileID(), request.pathValue(0)))
            throw ApiError::notFound("The bookmark");
        return ApiAnswer();
    });
}

} // namespace server
