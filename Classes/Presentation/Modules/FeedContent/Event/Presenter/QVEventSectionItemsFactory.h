/*
 * Declares the step from events to table sections, with the rows left to a separate cell factory.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVEvent;
class QVEventCellItemsFactory;

// The event page's one section.
class QVEventSectionItemsFactory {
public:
    // May be null, which gives a section without rows.
    std::shared_ptr<QVEventCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForObjects(const std::vector<std::shared_ptr<QVEvent>>& events) const;
};
