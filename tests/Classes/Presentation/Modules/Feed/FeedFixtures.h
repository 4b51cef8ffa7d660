/*
 * Builds small news models and logs what a feed block asks of its host, so tests can compare plain
 * strings. newsBlock fills a block with items made by newsItem, and every row action that
 * RowActionsRecorder overrides ends in note(), which appends to the journal.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"
#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace feedtest {

// All texts derive from the id: "7" gives the title "Headline 7" and the additional info "Source
// 7", so rows with distinct ids can be told apart.
inline std::shared_ptr<QVFeedNewsSimple>
newsItem(const std::string& uniqueID, std::optional<std::string> thumbnail = std::nullopt) {
    auto news = std::make_shared<QVFeedNewsSimple>();
    news->uniqueID = uniqueID;
    news->type = "news";
    news->title = "Headline " + uniqueID;
    news->additionalInfo = "Source " + uniqueID;
    if (thumbnail) news->thumbnailURL = platform::URL::parse(*thumbnail);
    return news;
}

inline std::shared_ptr<QVFeedBlockNewsSimple> newsBlock(const std::vector<std::string>& ids) {
    auto block = std::make_shared<QVFeedBlockNewsSimple>();
    block->type = "NEWS";
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    // Objects keep the order of the ids, and a repeated id yields a second, separate object.
    for (const auto& id : ids)
        objects.push_back(newsItem(id));
    block->setFeedObjects(objects);
    return block;
}

// A block host that records every row action as "operation:uniqueID"; a test's host adds the
// block's own calls through note().
template <class Output> class RowActionsRecorder : public Output {
public:
    void shouldBookmarkObject(const std::shared_ptr<QVFeedObject>& o) override {
        note("bookmark", o);
    }
    void shouldChatWithObject(const std::shared_ptr<QVFeedObject>& o) override { note("chat", o); }
    void shouldShareObject(const std::shared_ptr<QVFeedObject>& o) override { note("share", o); }
    void didTriggerSwipeRightEventWithObject(const std::shared_ptr<QVFeedObject>& o) override {
        note("swipeRight", o);
    }
    void didTriggerSwipeLeftEventWithObject(const std::shared_ptr<QVFeedObject>& o) override {
        note("swipeLeft", o);
    }
    void shouldReportObject(const std::shared_ptr<QVFeedObject>& o) override { note("report", o); }
    void shouldDownvoteObject(const std::shared_ptr<QVFeedObject>& o) override {
        note("downvote", o);
    }
    void shouldShowMoreOptionsForObject(const std::shared_ptr<QVFeedObject>& o) override {
        note("more", o);
    }

    // Outlives the recorder, so a test can tell that nothing reached a host that is gone.
    std::shared_ptr<std::vector<std::string>> journal =
        std::make_shared<std::vector<std::string>>();
    // Declared after journal because members initialise in declaration order. The reference is
    // bound once: pointing journal at another vector later would leave note() writing to the
    // first.
    std::vector<std::string>& calls = *journal;

protected:
    void note(const std::string& operation, const std::shared_ptr<QVFeedObject>& object) {
        // A null object reads "share:none" and an object without an id reads "share:", so the two
        // cases stay distinct.
        calls.push_back(operation + ":" + (object ? object->uniqueID.value_or("") : "none"));
    }
};

} // namespace feedtest
