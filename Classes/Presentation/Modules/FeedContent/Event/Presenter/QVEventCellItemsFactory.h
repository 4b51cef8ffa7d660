#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVEvent;

// An event's rows: the action row when the event offers one, then its description.
class QVEventCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVEvent>>& events) const;
};
