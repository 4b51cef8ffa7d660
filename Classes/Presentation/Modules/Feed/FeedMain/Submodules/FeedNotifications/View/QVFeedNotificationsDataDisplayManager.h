/*
 * Declares the view side of the strip, which takes section items and reports to an output it does
 * not own.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsViewInput.h"

#include <memory>

class QVFeedNotificationsViewOutput;

// The strip's view: it wires the row's events to the presenter.
class QVFeedNotificationsDataDisplayManager final
    : public QVFeedNotificationsViewInput,
      public std::enable_shared_from_this<QVFeedNotificationsDataDisplayManager> {
public:
    // Weak, so rows that keep the manager alive through their handlers do not keep the output
    // alive too.
    std::weak_ptr<QVFeedNotificationsViewOutput> output;

    // Nothing to prepare here; the work starts when section items arrive.
    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems) override;
};
