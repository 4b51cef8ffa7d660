/*
 * Contract by which a paging view pulls its pages by index and reports back to whoever supplies
 * them. For an index the view can ask for a reuse identifier and a page, and have that page filled
 * with either the object's content or a placeholder. Scrolling and the current index travel the
 * other way, as plain notifications.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

#include <cstdint>
#include <memory>
#include <string>

class QVFeedContentPage;
namespace platform {
class ViewController;
}

// The questions and scrolling events of the content pager's page view.
class QVContentPagesViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewDidAppearEvent() = 0;
    virtual void didStartScrolling() = 0;
    virtual void didStopScrolling() = 0;
    // Counts are unsigned while indexes are signed, so convert before comparing: an index of -1
    // turned into uint64_t becomes the largest value.
    virtual uint64_t didRequestNumberOfPages() = 0;
    virtual uint64_t didRequestNumberOfNearestLoadedPages() = 0;
    virtual std::string reusableIdentifierForObjectAtIndex(int64_t index) = 0;
    virtual std::shared_ptr<platform::ViewController> pageForObjectAtIndex(int64_t index) = 0;
    virtual void configurePageWithObjectAtIndex(const std::shared_ptr<QVFeedContentPage>& page,
                                                int64_t index) = 0;
    virtual void
    configurePlaceholderForPageWithObjectAtIndex(const std::shared_ptr<QVFeedContentPage>& page,
                                                 int64_t index) = 0;
    virtual void didUpdateCurrentIndexTo(int64_t index) = 0;
};
