/*
 * Interface for setting up the notification cards' view and handing it the sections whose cards
 * need event handlers.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItemProtocol;

class QVFeedNotificationsSubmoduleViewInput {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>;

    virtual ~QVFeedNotificationsSubmoduleViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(const SectionItems& sectionItems) = 0;
};
