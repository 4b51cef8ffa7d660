/*
 * Lets a cloud row tell its owner that "SHOW MORE" was tapped, passing the row itself along.
 */
#pragma once

#include <memory>

class QVTagCloudCollectionTableViewCell;

class QVTagCloudCollectionTableViewCellDelegate {
public:
    virtual ~QVTagCloudCollectionTableViewCellDelegate() = default;

    virtual void tagCloudCollectionTableViewCellDidRequestShowMore(
        const std::shared_ptr<QVTagCloudCollectionTableViewCell>& cell) = 0;
};
