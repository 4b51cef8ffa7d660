/*
 * Answers the search and its suggestions from two sources: the member store for people, the
 * catalogue for the other kinds. The search route walks the list of kinds, turns each match into a
 * reference as the asking member sees it, and adds a block for each kind that has results. The
 * suggestion route returns plain strings, without duplicates and up to a fixed number.
 */
#include "Server/Endpoints/SearchEndpoints.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/Paging.h"

#include <set>

namespace server {

namespace {

// The order here is the order of the blocks in an unfiltered answer. A filter must equal one of
// these exactly, capitals included.
const std::vector<std::string> kKinds = {"NEWS", "EVENT", "PROFILE", "JOB",
                                         "SNH",  "FIRM",  "RANKING", "SYNDICATE"};

} // namespace

void SearchEndpoints::addRoutes(ApiRouter& router) {
    router.add("GET", "search/", kMember, [this](ApiRequest& request) {
        std::string query = request.text("q").value_or("");
        auto filter = request.optionalText("filters");
        if (filter && std::find(kKinds.begin(), kKinds.end(), *filter) == kKinds.end())
            throw ApiError::invalidParameter("filters", "names an unknown kind");
        int64_t offset = Paging::offset(request);
        // Without a filter each kind gives at most 3 items and the request's limit is not read;
        // the offset still applies to each kind.
        int64_t limit = filter ? Paging::limit(request) : int64_t(kResultsPerKind);
        MemberView view(context_, request.profileID());

        nlohmann::json result = nlohmann::json::array();
        int64_t count = 0;
        // A query of nothing but blanks gives an empty result, but an unknown filter has already
        // been refused by then.
        bool blank = TextRules::trimmed(query).empty();
        for (const auto& kind : kKinds) {
            if (blank) break;
            if (filter && kind != *filter) continue;
            nlohmann::json items = nlohmann::json::array();
            if (kind == "PROFILE") {
                for (const auto& member : context_.members.search(query, offset, limit))
                    items.push_back(view.profileReference(member));
            } else {
                // The catalogue returns its matches whole, so the page is cut here: offset 10 and
                // limit 5 take indices 10 to 14, or fewer where the list ends. The member store is
                // given the offset and limit instead.
                auto found = context_.catalogue.search(query, kind);
                for (int64_t i = offset; i < int64_t(found.size()) && i < offset + limit; ++i)
                    items.push_back(view.reference(*found[size_t(i)]));
            }
            // Overwritten by each kind, so it means something only when a filter lets a single
            // kind through; it is reset below otherwise. With a filter, offset 20 and 7 items
            // found give "from" 27, where the next page starts.
            count = int64_t(items.size());
            if (!items.empty()) result.push_back({{"type", kind}, {"items", items}});
        }
        if (!filter) count = 0;
        return ApiAnswer({{"result", result}, {"from", offset + count}, {"count", count}});
    });

    router.add("GET", "search/typeahead/", kMember, [this](ApiRequest& request) {
        std::string query = platform::lowercasedASCII(request.text("q").value_or(""));
        nlohmann::json suggestions = nlohmann::json::array();
        std::set<std::string> seen;
        // The size is tested first, so once 8 are in, later texts are ignored. Equal texts, such
        // as two members of the same name, appear once; 5 distinct names leave room for 3 titles.
        const auto suggest = [&](const std::string& text) {
            if (suggestions.size() < kMaximumSuggestions && seen.insert(text).second)
                suggestions.push_back(text);
        };
        if (!query.empty()) {
            // Members by name first, as the search finds them; then the items' titles.
            for (const auto& member :
                 context_.members.search(query, 0, int64_t(kMaximumSuggestions)))
                suggest(member.name());
            for (const auto* item : context_.catalogue.search(query, ""))
                suggest(item->title);
        }
        return ApiAnswer({{"result", suggestions}});
    });
}

} // namespace server
