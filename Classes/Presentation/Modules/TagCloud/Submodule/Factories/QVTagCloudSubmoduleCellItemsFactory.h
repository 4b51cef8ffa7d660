/*
 * Declares a stateless factory whose result is typed by the item protocol, so callers need not
 * know the chip class.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewCellItemProtocol;
class QVTagCloudItem;

// One chip per tag, in order.
class QVTagCloudSubmoduleCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) const;
};
