#pragma once

class QVChatBaseTableViewCell;

// Hears taps on a message row's avatar and sender name.
class QVChatBaseTableViewCellDelegate {
public:
    virtual ~QVChatBaseTableViewCellDelegate() = default;

    virtual void chatTableViewCellDidRequestProfile(QVChatBaseTableViewCell& cell) = 0;
};
