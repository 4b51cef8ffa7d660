/*
 * Declares the object between the table and the view output. It takes users in through
 * displayObjectsInTableView and receives row events through the input interface it implements. The
 * output and the section factory are plain fields, to be filled in before the first display.
 */
#pragma once

#include "Classes/Presentation/Modules/Account/View/QVAccountDataDisplayManagerInput.h"

#include <memory>
#include <vector>

namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

class KVBTableViewManager;
class QVAccountSectionItemsFactory;
class QVAccountViewOutput;
class QVUser;

// Serves the Settings rows to the table and passes their events on to the presenter. Main thread
// only.
class QVAccountDataDisplayManager final : public QVAccountDataDisplayManagerInput {
public:
    // Held strongly, so an output that in turn owns this object must do so without a strong
    // pointer, or neither is freed.
    std::shared_ptr<QVAccountViewOutput> output;
    // Used without a fallback on each display, so it is required, whereas the output may be null.
    std::shared_ptr<QVAccountSectionItemsFactory> sectionItemsFactory;

    // Null until the first call of displayObjectsInTableView.
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    void displayObjectsInTableView(const std::vector<std::shared_ptr<QVUser>>& objects,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void setScrollViewDelegate(const std::shared_ptr<platform::ScrollViewDelegate>& delegate);

    void didRequestFirmWithUniqueID(const std::optional<std::string>& uniqueID) override;
    void didSelectEditProfile() override;
    void didSelectManageInterests() override;
    void didSelectPreferences() override;
    void didSelectChangePassword() override;
    void didSelectAttachPhoneNumber() override;
    void didSelectChangePhoneNumber() override;
    void didSelectAbout() override;
    void didSelectTermsOfService() override;
    void didSelectPrivacyPolicy() override;
    void didSelectFeedback() override;
    void didSelectLogout() override;
    std::optional<std::string> formattedPhoneNumber(const std::string& number) override;

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
