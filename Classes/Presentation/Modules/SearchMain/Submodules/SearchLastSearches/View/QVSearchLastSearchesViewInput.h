/*
 * Interface for preparing last-searches sections: the initial setup, then tap handling for the
 * section items passed in.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;

class QVSearchLastSearchesViewInput {
public:
    virtual ~QVSearchLastSearchesViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) = 0;
};
