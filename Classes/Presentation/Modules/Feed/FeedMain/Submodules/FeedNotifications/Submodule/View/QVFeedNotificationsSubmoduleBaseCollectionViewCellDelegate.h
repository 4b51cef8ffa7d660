#pragma once

#include <cstdint>

class QVFeedNotificationsSubmoduleBaseCollectionViewCell;

// Hears the action buttons of a notification card.
class QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate {
public:
    virtual ~QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate() = default;

    // `index` is the place of the button's action in the notification's actions.
    virtual void feedNotificationsSubmoduleBaseCollectionViewCellDidRequestActionAtIndex(
        QVFeedNotificationsSubmoduleBaseCollectionViewCell& cell, uint64_t index) = 0;
};
