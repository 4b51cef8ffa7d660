/*
 * Builds the loopback answers and does the waiting that the content service tests share. The
 * constructor empties the process-wide object cache, servePagesAt turns a map from cursor to body
 * into a paged route, and item, block and feedPage nest into one another to make those bodies.
 * Tests call settle between a change and reading the cache back, because the writes run on other
 * queues.
 */
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include "Classes/BusinessLogic/Cache/QVObjectsList+Cache.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Storage/ObjectCache.h"

namespace qvtest {

ContentServicesTest::ContentServicesTest(std::vector<platform::AssemblyClass> assemblies)
    : RequestTestFixture({}, std::move(assemblies)) {
    // The cache is a shared singleton, so objects stored by an earlier test would otherwise still
    // be found by this one.
    platform::ObjectCache::shared()->removeAllObjects();
}

void ContentServicesTest::servePagesAt(const std::string& path, const std::string& cursor,
                                       std::map<std::string, std::string> pages,
                                       std::shared_ptr<LoopbackServer::Gate> gate) {
    // Captured by value, because the route answers requests after this call has returned.
    server.route("GET", path, [pages, cursor, gate](const LoopbackServer::Request& request) {
        auto page = pages.find(request.param(cursor));
        LoopbackServer::Answer answer;
        answer.gate = gate;
        // With pages under "" and "10", a request whose cursor is "20" gets status 500 and an
        // envelope that reports failure.
        if (page == pages.end()) {
            answer.status = 500;
            answer.body = envelope(false);
        } else {
            answer.body = page->second;
        }
        return answer;
    });
}

void ContentServicesTest::settle() {
    // A list read queues behind every list change issued before it, and the single-object writes
    // share the object cache's queue with it.
    bool listsDone = false;
    // The objects read are ignored; the arrival of the answer is what shows that the earlier list
    // work is done.
    QVObjectsListCache::cachedObjectsForObjectsListWithIdentifierCompletionBlock(
        "settle", [&](auto) { listsDone = true; });
    EXPECT_TRUE(runMainLoopUntil([&] { return listsDone; }));
    bool background = false;
    platform::DispatchQueue::global(platform::QueuePriority::High)->async([&] {
        // Posting back sets the flag on the main queue, behind whatever the background work had
        // already posted there.
        platform::DispatchQueue::main()->async([&] { background = true; });
    });
    EXPECT_TRUE(runMainLoopUntil([&] { return background; }));
}

nlohmann::json ContentServicesTest::item(const std::string& uniqueID, const std::string& type) {
    return {{"unique_id", uniqueID},
            {"type", type},
            {"slug", "slug-" + uniqueID},
            {"title", "Title " + uniqueID}};
}

nlohmann::json ContentServicesTest::block(const std::string& type,
                                          const std::vector<std::string>& ids) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& id : ids)
        items.push_back(item(id, type));
    return {{"type", type}, {"items", items}};
}

std::string ContentServicesTest::feedPage(const std::vector<nlohmann::json>& blocks,
                                          std::optional<uint64_t> sequenceNumber, bool isDefault) {
    nlohmann::json stream = nlohmann::json::array();
    for (const auto& entry : blocks)
        stream.push_back(entry);
    // A missing number is sent as JSON null and not left out, while 0 is sent as 0, so tests can
    // tell the two apart.
    return ok({{"stream", stream},
               {"seq_num", sequenceNumber ? nlohmann::json(*sequenceNumber) : nlohmann::json()},
               {"default", isDefault}});
}

} // namespace qvtest
