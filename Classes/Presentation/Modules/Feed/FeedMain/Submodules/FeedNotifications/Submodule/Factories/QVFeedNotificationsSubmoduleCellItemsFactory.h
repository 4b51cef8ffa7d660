#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewCellItemProtocol;
class QVNotification;

// One new card per notification, in order.
class QVFeedNotificationsSubmoduleCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVNotification>>& notifications) const;
};
