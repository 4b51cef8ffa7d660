/*
 * Turns one member into the ordered table rows of the main section. cellItemsForUser decides which
 * rows appear and in what order, and the other methods each fill one item from the member's
 * fields. The class adds no state of its own.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVProfileContentCellItemsFactory::cellItemsForUser(const QVUser& user) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    rows.push_back(spacerTableViewCellItemWithHeight(5));
    rows.push_back(userInfoCellItemForUser(user));
    // A member without an action and one whose action type is None are treated alike: the page
    // gets no button row.
    if (user.action && user.action->actionType != QVProfileActionTypeNone)
        rows.push_back(actionCellItemForUser(user));
    if (auto bio = bioCellItemForUser(user)) {
        rows.push_back(bio);
        rows.push_back(spacerTableViewCellItemWithHeight(12));
    }
    return rows;
}

std::shared_ptr<QVProfileContentUserInfoTableViewCellItem>
QVProfileContentCellItemsFactory::userInfoCellItemForUser(const QVUser& user) {
    auto item = std::make_shared<QVProfileContentUserInfoTableViewCellItem>();
    // The item holds its own copy of the member, so it does not depend on how long the caller's
    // object lives.
    item->user = std::make_shared<QVUser>(user);
    return item;
}

std::shared_ptr<QVProfileContentActionTableViewCellItem>
QVProfileContentCellItemsFactory::actionCellItemForUser(const QVUser& user) {
    auto item = std::make_shared<QVProfileContentActionTableViewCellItem>();
    item->action = user.action;
    return item;
}

std::shared_ptr<QVExpandableTextViewCellItem>
QVProfileContentCellItemsFactory::bioCellItemForUser(const QVUser& user) {
    // An absent summary and an empty one both give no row, which also makes the dereference below
    // valid. A summary of blanks still counts as text.
    if (user.summary.value_or("").empty()) return nullptr;
    auto item = std::make_shared<QVExpandableTextViewCellItem>();
    item->text = *user.summary;
    return item;
}
