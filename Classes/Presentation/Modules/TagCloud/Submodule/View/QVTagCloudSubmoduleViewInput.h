/*
 * What the presenter asks of its view; sections are passed by their base type, so the interface
 * does not depend on the chip classes.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;

class QVTagCloudSubmoduleViewInput {
public:
    virtual ~QVTagCloudSubmoduleViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) = 0;
};
