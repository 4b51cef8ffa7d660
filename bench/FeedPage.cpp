/*
 * Builds three synthetic feed pages as JSON text for the benchmarks to parse and map. Each page is
 * assembled from the inside out: an item builder fills one object from its type, block number and
 * index, a page builder groups such items into typed blocks, and the finished tree is dumped to
 * one compact string. The values follow from those numbers alone, so a page has the same bytes in
 * every run. The first two pages use nlohmann::json, which sorts object keys, and the third uses
 * ordered_json, which keeps the order of insertion. The accessors at the end build a page on first
 * use and then hand out the same string.
 */
#include "bench/FeedPage.h"

#include "Platform/Foundation/JSON.h"

#include <array>
#include <string>
#include <vector>

namespace qvbench {
namespace {

// One kind of block and how many items a block of it holds. The type is a plain C string, so code
// that tests it first makes a std::string, because == on the pointers would compare addresses and
// not text.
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

// The id is block * 100 + index, so ids stay distinct while a block has fewer than 100 items. Item
// 2 of block 3, an EVENT block, gets id 302 and unique_id "EVENT_302". Items 0, 3 and 6 are
// bookmarked and carry a bookmark_id; the others have null there, so both forms occur in the page.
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

// Even blocks are NEWS, and the 25 odd ones walk through the other nine kinds: block 1 is
// FEATURED_NEWS, block 17 is PROMO, and block 19 starts over. A page needs at least 18 blocks to
// contain every kind; the 50 used here give 294 items.
std::string makeFeedPage() {
    nlohmann::json stream = nlohmann::json::array();
    for (int block = 0; block < kFeedPageBlocks; ++block) {
        // News every other block, the other kinds in turn between.
        const auto& kind = kKinds[block % 2 == 0 ? 0 : 1 + (block / 2) % (kKinds.size() - 1)];
        // A FEATURED_NEWS block holds items of type NEWS, so the type of a block and that of its
        // items can differ.
        const std::string itemType = std::string(kind.type) == "FEATURED_NEWS" ? "NEWS" : kind.type;
        // Made an array outright, since a default json value is null and would stay null if
        // nothing were pushed.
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

// Item 3 of block 7, a JOB block, gets id 7003, unique_id "JOB-7003", score 3.5 and 1003 views.
// Its index is odd, so its pictureUrl is null.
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

// The five types take turns, so each fills four of the 20 blocks, which makes 240 items.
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

// Item 3 of block 2, a FIRM block, gets id 203 and unique_id "FIRM-203". Of a block's six items, 0
// and 5 are bookmarked.
nlohmann::ordered_json makeOutsideItem(const std::string& type, int block, int index) {
    const std::string id = std::to_string(block * 100 + index);
    std::string body;
    for (int paragraph = 0; paragraph < 3; ++paragraph)
        body += "Die Pensionskassen erh\u00f6hen ihre Quoten \u2014 \u5e74\u91d1\u57fa\u91d1 "
                "\u0635\u0646\u062f\u0648\u0642 \U0001F4C8, said allocators in Z\u00fcrich "
                "and S\u00e3o Paulo, who expect \"higher\" targets next year.\n";
    // Unknown fields first and between known ones, in the order such a server writes them.
    nlohmann::ordered_json item;
    item["object_kind"] = "content.item";
    item["title"] = "Stiftungen \u00fcber Privatkredite " + id;
    item["type"] = type;
    item["id"] = block * 100 + index;
    item["tracking"] = {{"impression_url", "https://track.example.net/i/" + id},
                        {"experiment_bucket_identifier", index % 4},
                        {"features", {"wide_card", "inline_video", "translation_available"}}};
    item["unique_id"] = type + "-" + id;
    item["description"] = body;
    item["language_of_the_original_publication"] = "de";
    item["thumbUrl"] = "https://images.example.net/" + id + "/t.jpg";
    item["pictureUrl"] = "https://images.example.net/" + id + "/p.jpg";
    item["updated"] = "2019-06-14T16:05:09Z";
    item["created"] = "2019-06-14T15:00:00Z";
    item["contentUrl"] = "https://news.example.net/a/" + id;
    item["additionalInfo"] = "Handelsblatt \u00b7 Finanzen";
    item["bookmarkInfo"] = {{"is_bookmarked", index % 5 == 0},
                            {"bookmark_id", index % 5 == 0 ? nlohmann::ordered_json("b" + id)
                                                           : nlohmann::ordered_json(nullptr)}};
    item["authors"] = nlohmann::ordered_json::array(
        {{{"name", "Ren\u00e9e M\u00fcller"}, {"role", "editor"}}, {{"name", "\u674e\u534e"}}});
    item["slug"] = "stiftungen-privatkredite-" + id;
    // A server writing from hash tables gives no two objects the same order.
    if (index % 2 == 0) return item;
    std::vector<std::string> keys;
    for (const auto& field : item.items())
        keys.push_back(field.key());
    // Odd items get their top-level keys in reverse, from slug down to object_kind. Nested values
    // are moved over whole, so their own order stays.
    nlohmann::ordered_json turned;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        turned[*key] = std::move(item[*key]);
    return turned;
}

std::string makeOutsideFeedPage() {
    // NEWS stands here twice, so it fills 10 of the 30 blocks and each other type five.
    constexpr std::array<const char*, 6> kTypes = {"NEWS", "EVENT", "FIRM",
                                                   "JOB",  "NEWS",  "RANKING"};
    nlohmann::ordered_json stream = nlohmann::ordered_json::array();
    for (int block = 0; block < kOutsideFeedPageBlocks; ++block) {
        const std::string type = kTypes[static_cast<size_t>(block) % kTypes.size()];
        nlohmann::ordered_json entry;
        entry["layout_hint"] = {{"columns", 1 + block % 2}, {"background", "#F4F1EA"}};
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (int index = 0; index < 6; ++index)
            items.push_back(makeOutsideItem(type, block, index));
        // Items go in before the type, so a reader taking the text in order meets them before it
        // knows the kind of block.
        entry["items"] = std::move(items);
        entry["type"] = type;
        stream.push_back(std::move(entry));
    }
    nlohmann::ordered_json page;
    // The stream comes ahead of the status here, while the sorted pages have the status first.
    page["stream"] = std::move(stream);
    page["seq_num"] = 77;
    page["served_by"] = {{"region", "eu-central"}, {"build", "2019.06.14-3"}};
    page["status"] = {{"code", 0}, {"isSuccess", true}};
    // Every character past ASCII as a \u escape, as some servers send them.
    return page.dump(-1, ' ', true);
}

} // namespace

// The first call pays for building the page. Initialisation of a local static is thread-safe, and
// the reference stays valid until static objects are destroyed at exit.
const std::string& outsideFeedPage() {
    static const std::string page = makeOutsideFeedPage();
    return page;
}

const std::string& otherFeedPage() {
    static const std::string page = makeOtherFeedPage();
    return page;
}

const std::string& feedPage() {
    static const std::string page = makeFeedPage();
    return page;
}

} // namespace qvbench
