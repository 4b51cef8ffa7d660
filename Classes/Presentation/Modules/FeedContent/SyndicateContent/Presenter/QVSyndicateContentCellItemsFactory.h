#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVSyndicate;

// A syndicate's first rows by the member's access: the request and the summary, or the summary
// collapsed.
class QVSyndicateContentCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVSyndicate>>& syndicates) const;
};
