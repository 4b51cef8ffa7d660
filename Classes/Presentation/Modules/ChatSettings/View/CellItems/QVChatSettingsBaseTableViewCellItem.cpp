/*
 * Supplies the table with member rows: registers the cell class, dequeues a cell and fills it from
 * chatMember. Cells are reused, so configureCell sets the title and the picture on every path,
 * including the one without a member.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/CellItems/QVChatSettingsBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsMemberTableViewCell.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVChatSettingsBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVChatSettingsMemberTableViewCell";
}

double QVChatSettingsBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVChatSettingsBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVChatSettingsBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatSettingsMemberTableViewCell>(
        cellReuseIdentifier());
}

void QVChatSettingsBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVChatSettingsMemberTableViewCell>(cell);
    // A null cell or one of another class is left untouched.
    if (!row) return;
    // A missing member or name clears the title, so a reused cell does not keep the previous
    // person's name.
    row->titleLabel()->setText(chatMember ? chatMember->name.value_or("") : std::string());
    if (chatMember && chatMember->imageURL) {
        row->profilesView()->setImageURLs({*chatMember->imageURL});
    } else {
        // Without an image address the placeholder is shown. If that image cannot be loaded
        // either, an empty list is passed, which still replaces the pictures set earlier.
        std::vector<platform::Image> placeholder;
        if (auto image = platform::Image::imageNamed(kPlaceholderImageName))
            placeholder.push_back(*image);
        row->profilesView()->setImages(std::move(placeholder));
    }
    // The profiles view brings an online mark with it, which this list does not show.
    row->profilesView()->onlineStatusView()->setHidden(true);
    // The new title may need a different size, so the cell is asked to lay itself out again.
    row->setNeedsLayout();
}

bool QVChatSettingsBaseTableViewCellItem::canEditInTableView(platform::TableView&) {
    return canEdit;
}
