#include "bench/FeedPage.h"

#include "Platform/Foundation/JSON.h"

#include <array>

namespace qvbench {
namespace {

struct BlockKind {
    const char* type;
    int items;
};

// The mix of a home feed: news most often, every kind at least once. Items carry their bookmark
// state; share texts come from an endpoint of their own, so no item carries them.
constexpr std::array<BlockKind, 10> kKinds = {{{"NEWS", 7},
                                               {"FEATURED_NEWS", 4},
                                               {"EVENT", 6},
                                               {"PROFILE", 6},
                                               {"JOB", 6},
                                               {"SNH", 5},
                                               {"RANKING", 5},
                                               {"FIRM", 5},
                                               {"SYNDICATE", 3},
                                               {"PROMO", 1}}};

nlohmann::json makeItem(const std::string& type, int block, int index) {
    const std::string id = std::to_string(block * 100 + index);
    const std::string uniqueID = type + "_" + id;
    nlohmann::json item = {
        {"id", block * 100 + index},
        {"unique_id", uniqueID},
        {"slug", "an-item-about-institutional-markets-" + id},
        {"type", type},
        {"created", "2017-03-01T10:20:30Z"},
        {"updated", "2017-03-02T08:00:00Z"},
        {"title", "Pension funds raise allocations to private credit as yields fall " + id},
        {"description", "Allocators across Europe and North America said on Tuesday that they "
                        "expect to lift their targets further over the next two years."},
        {"additionalInfo", "Financial News"},
        {"pictureUrl", "https://media.example.com/images/items/" + id + "/picture.jpg"},
        {"thumbUrl", "https://media.example.com/images/items/" + id + "/thumb.jpg"},
        {"contentUrl", "https://www.example.com/content/" + uniqueID + "/"},
        {"sourceUrl", "https://publisher.example.com/articles/2017/03/01/" + id},
        {"bookmarkInfo",
         {{"bookmark_id", index % 3 == 0 ? nlohmann::json("bm_" + id) : nlohmann::json(nullptr)},
          {"is_bookmarked", index % 3 == 0}}},
    };
    if (type == "PROFILE") item["firm_logo"] = "https://media.example.com/firms/" + id + ".png";
    if (type == "FEATURED_NEWS") item["videoUrl"] = "https://www.youtube.com/watch?v=v" + id;
    return item;
}

std::string makeFeedPage() {
    nlohmann::json stream = nlohmann::json::array();
    for (int block = 0; block < kFeedPageBlocks; ++block) {
        // News every other block, the other kinds in turn between.
        const auto& kind = kKinds[block % 2 == 0 ? 0 : 1 + (block / 2) % (kKinds.size() - 1)];
        const std::string itemType = std::string(kind.type) == "FEATURED_NEWS" ? "NEWS" : kind.type;
        nlohmann::json items = nlohmann::json::array();
        for (int index = 0; index < kind.items; ++index)
            items.push_back(makeItem(itemType, block, index));
        nlohmann::json entry = {{"type", kind.type}, {"items", std::move(items)}};
        if (std::string(kind.type) == "PROFILE") entry["title"] = "People you may know";
        stream.push_back(std::move(entry));
    }
    return nlohmann::json{{"status", {{"isSuccess", true}, {"code", 0}, {"version", "2.4"}}},
                          {"seq_num", 1234},
                          {"default", true},
                          {"stream", std::move(stream)}}
        .dump();
}

nlohmann::json makeOtherItem(const std::string& type, int block, int index) {
    const std::string id = std::to_string(block * 1000 + index);
    std::string summary;
    for (int sentence = 0; sentence < 4; ++sentence)
        summary += "Limited partners asked general partners for more transparency on fees, "
                   "co-investment rights and the valuation of assets held past their term. ";
    return {
        {"id", block * 1000 + index},
        {"unique_id", type + "-" + id},
        {"type", type},
        {"created", "2018-11-20T07:45:00Z"},
        {"title", "Quarterly allocator survey " + id},
        {"description", summary},
        {"additionalInfo", nullptr},
        {"pictureUrl", index % 2 == 0 ? nlohmann::json("https://cdn.example.org/p/" + id + ".png")
                                      : nlohmann::json(nullptr)},
        {"contentUrl", "https://www.example.org/c/" + id},
        {"rank", index},
        {"score", 0.5 + index},
        {"tags", {"credit", "pensions", "fees"}},
        {"metrics", {{"views", 1000 + index}, {"shares", index}}},
        {"bookmarkInfo", {{"bookmark_id", nullptr}, {"is_bookmarked", false}}},
    };
}

std::string makeOtherFeedPage() {
    constexpr std::array<const char*, 5> kTypes = {"EVENT", "NEWS", "JOB", "RANKING", "FIRM"};
    nlohmann::json stream = nlohmann::json::array();
    for (int block = 0; block < kOtherFeedPageBlocks; ++block) {
        const std::string type = kTypes[static_cast<size_t>(block) % kTypes.size()];
        nlohmann::json items = nlohmann::json::array();
        for (int index = 0; index < 12; ++index)
            items.push_back(makeOtherItem(type, block, index));
        stream.push_back({{"type", type}, {"items", std::move(items)}, {"layout", "wide"}});
    }
    return nlohmann::json{{"status", {{"isSuccess", true}, {"code", 0}}},
                          {"seq_num", nullptr},
                          {"stream", std::move(stream)}}
        .dump();
}

} // namespace

const std::string& otherFeedPage() {
    static const std::string page = makeOtherFeedPage();
    return page;
}

const std::string& feedPage() {
    static const std::string page = makeFeedPage();
    return page;
}

} // namespace qvbench
