/*
 * What the presenter asks of the view: its initial setup, and the tap wiring of each newly built
 * section.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;

class QVPeopleSubmoduleViewInput {
public:
    virtual ~QVPeopleSubmoduleViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) = 0;
};
