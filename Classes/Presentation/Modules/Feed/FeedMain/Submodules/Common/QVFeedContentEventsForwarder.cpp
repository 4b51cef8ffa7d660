/*
 * Translates the row events of the view side into the calls of the module's host. Each method
 * works the same way: it asks submoduleOutput(), which a derived presenter supplies, holds the
 * result for the length of the call and passes the object through unchanged, null included.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

void QVFeedContentEventsForwarder::didTriggerBookmarkObjectEvent(
    const std::shared_ptr<QVFeedObject>& object) {
    // The host is asked for again at each event and never stored here, so a host that was replaced
    // or released between two events is noticed.
    if (auto output = submoduleOutput()) output->shouldBookmarkObject(object);
}

void QVFeedContentEventsForwarder::didTriggerChatWithObjectEvent(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->shouldChatWithObject(object);
}

void QVFeedContentEventsForwarder::didTriggerShareObjectEvent(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->shouldShareObject(object);
}

// Both swipes reach the host as events rather than as requests, unlike the other six actions, so
// what a swipe leads to is left to the host.
void QVFeedContentEventsForwarder::didTriggerSwipeRightEvent(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->didTriggerSwipeRightEventWithObject(object);
}

void QVFeedContentEventsForwarder::didTriggerSwipeLeftEvent(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->didTriggerSwipeLeftEventWithObject(object);
}

void QVFeedContentEventsForwarder::didTriggerReportEventWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->shouldReportObject(object);
}

void QVFeedContentEventsForwarder::didTriggerDownvoteEventWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->shouldDownvoteObject(object);
}

void QVFeedContentEventsForwarder::didTriggerMoreEventWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = submoduleOutput()) output->shouldShowMoreOptionsForObject(object);
}
