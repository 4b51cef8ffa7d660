#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVExpandableTextViewCellItem;
class QVProfileContentActionTableViewCellItem;
class QVProfileContentUserInfoTableViewCellItem;
class QVUser;

// The rows of the profile page's main section.
class QVProfileContentCellItemsFactory : public QVBaseCellItemsFactory {
public:
    // A spacer, the member's row, the action row when the member has an action, and the
    // biography with a spacer below when there is one.
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> cellItemsForUser(const QVUser& user);
    std::shared_ptr<QVProfileContentUserInfoTableViewCellItem>
    userInfoCellItemForUser(const QVUser& user);
    std::shared_ptr<QVProfileContentActionTableViewCellItem>
    actionCellItemForUser(const QVUser& user);
    // None when the summary is empty.
    std::shared_ptr<QVExpandableTextViewCellItem> bioCellItemForUser(const QVUser& user);
};
