/*
 * Defines what the strip's view can be asked to do: prepare itself, and attach event handling to
 * section items.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;

class QVFeedNotificationsViewInput {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual ~QVFeedNotificationsViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(const SectionItems& sectionItems) = 0;
};
