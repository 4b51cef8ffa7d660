/*
 * Gives the bookmarks screen one channel for reporting lifecycle steps, scrolling, drop-down
 * choices and row actions. Every method returns void, so any answer has to reach the screen by
 * another route. Row events carry the feed object itself, so the receiver needs no row index to
 * find it.
 */
#pragma once

#include <memory>
#include <string>

class QVFeedNewsSimple;
class QVFeedObject;

// What the bookmarks screen and its rows report to the presenter.
class QVBookmarksMainViewOutput {
public:
    using Object = std::shared_ptr<QVFeedObject>;

    virtual ~QVBookmarksMainViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerInitialViewDidAppearEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerViewDidAppearEvent() = 0;
    virtual void didTriggerPullToRefreshEvent() = 0;
    virtual void didTriggerInfiniteScrollEvent() = 0;
    virtual void didTriggerShowDropDownEvent() = 0;
    // The choice arrives as title text, not as an index, so the implementer has to map the string
    // back to its meaning.
    virtual void didSelectDropDownButtonWithTitle(const std::string& title) = 0;
    virtual void didSelectFeedObject(const Object& object) = 0;
    // Needs the news type rather than Object, so the caller must already hold it as such.
    virtual void didPressedVideoNewsPlayButton(const std::shared_ptr<QVFeedNewsSimple>& news) = 0;
    virtual void didTriggerBookmarkEventWithObject(const Object& object) = 0;
    virtual void didTriggerChatEventWithObject(const Object& object) = 0;
    virtual void didTriggerShareEventWithObject(const Object& object) = 0;
    virtual void didTriggerReportEventWithObject(const Object& object) = 0;
    virtual void didTriggerDownvoteEventWithObject(const Object& object) = 0;
    virtual void didTriggerMoreEventWithObject(const Object& object) = 0;
    virtual void didTriggerRetryEvent() = 0;
    virtual void didTriggerSwipeUpEvent() = 0;
    virtual void didTriggerSwipeDownEvent() = 0;
};
