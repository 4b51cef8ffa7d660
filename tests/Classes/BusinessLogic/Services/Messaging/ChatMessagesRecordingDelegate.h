/*
 * Provides two test doubles for message storage: a delegate that records the calls it receives,
 * and a cache wrapper that can hold back list reads. The recorder keeps call names in order along
 * with the latest arguments, and can run a hook inside each call. The wrapper forwards its
 * operations to a real cache, but queues list reads or their answers until a test opens its gate.
 * Used together, they let a test fix the order in which cached lists and other events arrive and
 * then check what the screen was told.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceDelegate.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {

// What a conversation screen hears from its message storage, in order.
class ChatMessagesRecordingDelegate final : public QVChatMessagesStorageServiceDelegate {
public:
    void typingStatusUpdated() override { called("typingStatusUpdated"); }
    void titleUpdated() override { called("titleUpdated"); }
    void statusUpdated() override { called("statusUpdated"); }
    void displayObjects(const Objects& objects) override { called("displayObjects", objects); }
    void updateObjects(const Objects& objects) override { called("updateObjects", objects); }
    void appendObjects(const Objects& objects) override { called("appendObjects", objects); }
    void prependObjects(const Objects& objects) override { called("prependObjects", objects); }
    void didFetchPreviousMessagesWithCount(int64_t count) override {
        // The number becomes part of the record, so a test can count these calls by bare name or
        // by name and number.
        called("didFetchPreviousMessagesWithCount " + std::to_string(count));
    }
    void didFailToFetchPreviousMessagesWithError(const QVError&) override {
        called("didFailToFetchPreviousMessagesWithError");
    }
    void didFetchCachedMessages() override { called("didFetchCachedMessages"); }
    void didStartSendingMessage(const std::shared_ptr<QVChatMessage>& message) override {
        // Stored before the call is recorded, so that the hook can already find the message
        // through lastMessage.
        messages_["didStartSendingMessage"] = message;
        called("didStartSendingMessage");
    }
    void didStartResendingMessage(const std::shared_ptr<QVChatMessage>& message) override {
        messages_["didStartResendingMessage"] = message;
        called("didStartResendingMessage");
    }
    void didFailToSendMessageWithError(const std::shared_ptr<QVChatMessage>& message,
                                       const QVError&) override {
        messages_["didFailToSendMessageWithError"] = message;
        called("didFailToSendMessageWithError");
    }
    void didFetchChatInputTextAndObject(const std::optional<std::string>& text,
                                        const std::shared_ptr<QVFeedObject>&) override {
        inputText = text;
        called("didFetchChatInputTextAndObject");
    }
    void didFetchTypingEventInterval(double interval) override {
        typingInterval = interval;
        called("didFetchTypingEventInterval");
    }

    const std::vector<std::string>& calls() const { return calls_; }
    // Calls whose record begins with `name`.
    size_t count(const std::string& name) const {
        // Searching backwards from position 0 tests for a prefix. A name ending in "Count 2"
        // therefore also counts a record ending in "Count 20".
        return static_cast<size_t>(std::count_if(
            calls_.begin(), calls_.end(), [&](const auto& c) { return c.rfind(name, 0) == 0; }));
    }
    // Gives the latest non-empty list delivered under this name, or an empty list if there was
    // none. A later call with no objects does not clear it, so check the call count as well.
    Objects lastObjects(const std::string& name) const {
        auto found = objects_.find(name);
        return found == objects_.end() ? Objects() : found->second;
    }
    std::shared_ptr<QVChatMessage> lastMessage(const std::string& name) const {
        auto found = messages_.find(name);
        return found == messages_.end() ? nullptr : found->second;
    }

    std::optional<std::string> inputText;
    // Stays at -1 until an interval is delivered.
    double typingInterval = -1;
    // Runs inside each call, after it is recorded.
    std::function<void(const std::string& call)> onCall;

private:
    // Records the name, then the objects, and runs the hook last, so the hook sees the call it is
    // reacting to in calls() and lastObjects().
    void called(const std::string& name, const Objects& objects = {}) {
        calls_.push_back(name);
        if (!objects.empty()) objects_[name] = objects;
        if (onCall) onCall(name);
    }

    std::vector<std::string> calls_;
    std::map<std::string, Objects> objects_;
    std::map<std::string, std::shared_ptr<QVChatMessage>> messages_;
};

// The object cache whose list reads wait until open(), so a test can let a page overtake them.
// With `answersWait` the reads run at once and only their answers wait: a read made before a
// change answers after it. It counts the writes of single objects, of whole lists and the appends
// to lists.
class GatedListReads final : public QVCacheService {
public:
    // The flag chooses what is held while the gate is closed: by default the read itself,
    // otherwise just its answer.
    explicit GatedListReads(std::shared_ptr<QVCacheService> cache, bool answersWait = false)
        : cache_(std::move(cache)), answersWait_(answersWait) {}

    void open() {
        // Set before the held work runs, so a list read started from one of those completions goes
        // straight through instead of being queued again.
        gate_->opened = true;
        // The queue is moved out first, so the loop walks a list that nothing else can change.
        // Entries run in the order they were queued.
        auto held = std::move(gate_->held);
        for (auto& read : held)
            read();
    }

    Object cachedObjectWithClassUniqueID(const std::string& className,
                                         const std::optional<std::string>& uniqueID) override {
        // Reads of single objects and of objects by identifier are not gated; they can finish
        // while list reads are still held.
        return cache_->cachedObjectWithClassUniqueID(className, uniqueID);
    }
    Objects cachedObjectsWithClassUniqueIDs(const std::string& className,
                                            const std::vector<std::string>& uniqueIDs) override {
        return cache_->cachedObjectsWithClassUniqueIDs(className, uniqueIDs);
    }
    void
    fetchCachedObjectWithClassUniqueIDCompletionBlock(const std::string& className,
                                                      const std::optional<std::string>& uniqueID,
                                                      ObjectCompletion completion) override {
        cache_->fetchCachedObjectWithClassUniqueIDCompletionBlock(className, uniqueID,
                                                                  std::move(completion));
    }
    void fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        const std::string& identifier, ListCompletion completion) override {
        // Here the underlying read starts at once. If a test reads a list of two, appends a third
        // object and then opens the gate, the answer still carries two.
        if (answersWait_ && !gate_->opened) {
            cache_->fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
                identifier, [gate = gate_, completion](std::optional<Objects> objects) {
                    auto answer = [completion, objects] { completion(objects); };
                    // Checked again on arrival, because the gate may have opened between the
                    // request and its answer. Queueing then would strand the answer unless open()
                    // were called again.
                    if (gate->opened) return answer();
                    gate->held.push_back(std::move(answer));
                });
            return;
        }
        // In this mode the cache is not touched until the gate opens, so the result reflects
        // changes made while the read was waiting. The lambda shares ownership of the cache to
        // keep it alive until then.
        auto read = [cache = cache_, identifier, completion = std::move(completion)] {
            cache->fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(identifier,
                                                                                     completion);
        };
        if (gate_->opened) return read();
        gate_->held.push_back(std::move(read));
    }
    void cacheObjectWithCompletionBlock(Object object, ObjectCompletion completion) override {
        // Counted when the write is requested, before forwarding, so the number says nothing about
        // whether the write has finished or succeeded.
        ++objectWrites;
        cache_->cacheObjectWithCompletionBlock(std::move(object), std::move(completion));
    }
    void cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects, ObjectsCompletion completion) override {
        ++listWrites;
        cache_->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
            identifier, std::move(objects), std::move(completion));
    }
    void addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects, ObjectsCompletion completion) override {
        ++listAppends;
        cache_->addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
            identifier, std::move(objects), std::move(completion));
    }
    void insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
        const std::string& identifier, Objects objects, std::set<size_t> indexes,
        ObjectsCompletion completion) override {
        // Insertions and removals are forwarded without being counted, so a test cannot detect
        // them through the three counters.
        cache_->insertObjectsToObjectsListWithIdentifierObjectsAtIndexesCompletionBlock(
            identifier, std::move(objects), std::move(indexes), std::move(completion));
    }
    void removeObjectFromListWithIdentifierObjectCompletionBlock(
        const std::string& identifier, Object object, ObjectCompletion completion) override {
        cache_->removeObjectFromListWithIdentifierObjectCompletionBlock(
            identifier, std::move(object), std::move(completion));
    }
    void removeObjectFromCacheWithCompletionBlock(Object object,
                                                  ObjectCompletion completion) override {
        cache_->removeObjectFromCacheWithCompletionBlock(std::move(object), std::move(completion));
    }
    void removeAllCachedObjects() override { cache_->removeAllCachedObjects(); }

    int objectWrites = 0;
    int listWrites = 0;
    int listAppends = 0;

private:
    // Shared with the answers on their way, which may come after the cache is gone.
    struct Gate {
        // Opening is one-way: nothing sets this back to false, so a test that needs a closed gate
        // again needs a new wrapper.
        bool opened = false;
        // Holds either whole reads or finished answers, depending on the mode; both are run in the
        // same way by open().
        std::vector<std::function<void()>> held;
    };

    std::shared_ptr<QVCacheService> cache_;
    bool answersWait_;
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

} // namespace qvtest
