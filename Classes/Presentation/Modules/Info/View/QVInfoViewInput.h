/*
 * Lets the presenter have rows wired for taps without knowing how the handlers are attached.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;

class QVInfoViewInput {
public:
    virtual ~QVInfoViewInput() = default;

    virtual void setupInitialState() = 0;
    /* Has to be called for each new section, since handlers belong to the rows and not to the
       table. */
    virtual void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) = 0;
};
