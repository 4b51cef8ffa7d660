/*
 * Lets the simple news view be set up and given section items to handle events for, without its
 * concrete type.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;

class QVFeedNewsSimpleViewInput {
public:
    virtual ~QVFeedNewsSimpleViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) = 0;
};
