/*
 * Turns users into the ordered rows of the settings list and wires their taps to the output.
 * cellItemsFromObjects sets the order and builds the rows through the small helpers. A tap
 * deselects the row and then calls a method of the output, which is held weakly and looked up at
 * the time of the tap. The factory has to be owned by a shared_ptr, since the blocks take their
 * pointers to it from enable_shared_from_this.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountDataDisplayManagerInput.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountLogoutTableViewCellItem.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountProfileTableViewCellItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/TableView.h"

std::shared_ptr<QVFeedSpacerTableViewCellItem>
QVAccountCellItemsFactory::spacerItemWithHeight(double height) {
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = height;
    return spacer;
}

std::shared_ptr<QVAccountBaseTableViewCellItem>
QVAccountCellItemsFactory::cellItemWithTitle(const std::string& title) {
    auto row = std::make_shared<QVAccountBaseTableViewCellItem>();
    row->title = title;
    return row;
}

// The title is a key for localization, while cellItemWithTitle takes text that is ready to show.
// The event is a pointer to a virtual member, so calling it through the receiver runs the override
// of the actual object.
std::shared_ptr<QVAccountBaseTableViewCellItem>
QVAccountCellItemsFactory::rowWithTitle(const char* title,
                                        void (QVAccountDataDisplayManagerInput::*event)()) {
    auto row = cellItemWithTitle(QVLocalizedString(title));
    std::weak_ptr<QVAccountCellItemsFactory> weak = weak_from_this();
    row->itemDidSelectBlock = [weak, event](platform::TableView& tableView,
                                            const platform::IndexPath& indexPath) {
        // Comes before the lookups, so the highlight goes away even when nobody is left to receive
        // the event.
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        auto self = weak.lock();
        auto receiver = self ? self->output.lock() : nullptr;
        if (receiver) ((*receiver).*event)();
    };
    return row;
}

std::shared_ptr<QVAccountLogoutTableViewCellItem> QVAccountCellItemsFactory::logoutItem() {
    auto row = std::make_shared<QVAccountLogoutTableViewCellItem>();
    row->itemDidSelectBlock = [self = shared_from_this()](platform::TableView& tableView,
                                                          const platform::IndexPath& indexPath) {
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        if (auto receiver = self->output.lock()) receiver->didSelectLogout();
    };
    return row;
}

// Each user gives a full block of 15 rows, spacers and logout included, so two users give 30; an
// empty list gives no rows.
QVAccountCellItemsFactory::CellItems QVAccountCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVUser>>& objects) {
    using Input = QVAccountDataDisplayManagerInput;
    CellItems rows;
    for (const auto& member : objects) {
        // A null entry adds nothing, and the checks on member further down rely on this.
        if (!member) continue;
        auto header = std::make_shared<QVAccountProfileTableViewCellItem>();
        header->user = member;
        std::weak_ptr<QVAccountCellItemsFactory> weak = weak_from_this();
        // The block is stored in the header itself, so a strong pointer here would form a cycle
        // and the header would not be freed.
        std::weak_ptr<QVAccountProfileTableViewCellItem> weakHeader = header;
        header->itemDidRequestShowFirmBlock = [weak, weakHeader] {
            auto self = weak.lock();
            auto item = weakHeader.lock();
            auto receiver = self ? self->output.lock() : nullptr;
            // The user is read when the tap comes, so a user assigned to the header later is the
            // one reported.
            if (receiver && item && item->user)
                receiver->didRequestFirmWithUniqueID(item->user->companyUniqueID);
        };
        rows.push_back(header);
        rows.push_back(spacerItemWithHeight(24));
        rows.push_back(rowWithTitle("Edit profile", &Input::didSelectEditProfile));
        rows.push_back(rowWithTitle("Manage interests", &Input::didSelectManageInterests));
        rows.push_back(rowWithTitle("Preferences", &Input::didSelectPreferences));
        rows.push_back(spacerItemWithHeight(40));
        rows.push_back(rowWithTitle("Change password", &Input::didSelectChangePassword));
        // An absent number and an empty one both lead to the row for adding a number.
        if (!member->phoneNumber || member->phoneNumber->empty()) {
            rows.push_back(rowWithTitle("Add phone number", &Input::didSelectAttachPhoneNumber));
        } else {
            auto phone = rowWithTitle("Phone number", &Input::didSelectChangePhoneNumber);
            // The output is asked right away, while the rows are being built, so it has to be
            // connected by then. Without it, or when it answers nullopt, the row shows only its
            // title.
            if (auto receiver = output.lock())
                phone->subtitle = receiver->formattedPhoneNumber(*member->phoneNumber);
            rows.push_back(phone);
        }
        rows.push_back(spacerItemWithHeight(40));
        rows.push_back(rowWithTitle("About", &Input::didSelectAbout));
        rows.push_back(rowWithTitle("Terms of use", &Input::didSelectTermsOfService));
        rows.push_back(rowWithTitle("Privacy policy", &Input::didSelectPrivacyPolicy));
        rows.push_back(rowWithTitle("Leave Feedback", &Input::didSelectFeedback));
        rows.push_back(logoutItem());
        rows.push_back(spacerItemWithHeight(24));
    }
    return rows;
}
