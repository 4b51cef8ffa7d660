#include "Server/Endpoints/FeedEndpoints.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/Paging.h"

namespace server {

void FeedEndpoints::addRoutes(ApiRouter& router) {
    // A page is whole blocks from "seq_num" on until "limit" items are reached; the answer's
    // "seq_num" is where the next page starts, and a page past the end is empty. Items the
    // member downvoted or reported are left out, and a block left empty with them.
    router.add("GET", "stream/summary/", ApiRouter::Access::Member, [this](ApiRequest& request) {
        int64_t start = request.integer("seq_num", 0);
        if (start < 0) throw ApiError::invalidParameter("seq_num", "must not be negative");
        int64_t limit = Paging::limit(request);
        MemberView view(context_, request.profileID());
        const auto& blocks = context_.catalogue.feedBlocks();
        nlohmann::json stream = nlohmann::json::array();
        int64_t items = 0;
        size_t next = static_cast<size_t>(std::min<int64_t>(start, int64_t(blocks.size())));
        for (; next < blocks.size() && items < limit; ++next) {
            const auto& block = blocks[next];
            nlohmann::json entries = nlohmann::json::array();
            if (block.type == "PROFILE") {
                for (auto& reference : view.profileReferences(block.itemIDs))
                    if (!view.isHidden(reference["unique_id"].get<std::string>()))
                        entries.push_back(reference);
            } else {
                for (const auto& itemID : block.itemIDs)
                    if (!view.isHidden(itemID))
                        if (const auto* item = context_.catalogue.find(itemID))
                            entries.push_back(view.reference(*item));
            }
            if (entries.empty()) continue;
            items += int64_t(entries.size());
            nlohmann::json entry = {{"type", block.type}, {"items", entries}};
            if (block.title) entry["title"] = *block.title;
            stream.push_back(std::move(entry));
        }
        auto member = context_.members.find(request.profileID());
        return ApiAnswer(
            {{"stream", stream}, {"seq_num", next}, {"default", !member || member->tags.empty()}});
    });
}

} // namespace server
