/*
 * Declares the link between the editor's screen and its output. The screen passes in the views to
 * fill, and the row items call back through the overridden input interface. The owner sets the
 * output and both factories before the first display call. The two Kit managers are created by
 * those calls and then kept for the life of this object.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditDataDisplayManagerInput.h"
#include "Platform/UI/IndexPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class PickerView;
class TableView;
} // namespace platform

class KVBPickerViewManager;
class KVBTableViewCellItemProtocol;
class KVBTableViewManager;
class QVAccountEditSectionItemsFactory;
class QVAccountEditViewOutput;
class QVCountry;
class QVCountryPickerComponentsFactory;
class QVUser;

// Serves the editor's rows to its table and the countries to its picker, and passes every row
// event on to the presenter. Main thread only.
class QVAccountEditDataDisplayManager final : public QVAccountEditDataDisplayManagerInput {
public:
    // Held strongly, and copied into each country row's select block when the wheel is filled.
    std::shared_ptr<QVAccountEditViewOutput> output;
    // Required by displayObjectsInTableView, whereas the firm and job lookups return an empty path
    // without it.
    std::shared_ptr<QVAccountEditSectionItemsFactory> sectionItemsFactory;
    // Required by displayObjectsInPickerView.
    std::shared_ptr<QVCountryPickerComponentsFactory> pickerComponentsFactory;

    // Null until the first displayObjectsInTableView call.
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    // Null until the first displayObjectsInPickerView call.
    const std::shared_ptr<KVBPickerViewManager>& pickerViewManager() const {
        return pickerViewManager_;
    }

    // Replaces every row.
    void displayObjectsInTableView(const std::shared_ptr<QVUser>& user,
                                   const std::shared_ptr<platform::TableView>& tableView);
    // Fills and reloads the wheel but selects no row; the caller does that afterwards.
    void displayObjectsInPickerView(const std::vector<std::shared_ptr<QVCountry>>& countries,
                                    const std::shared_ptr<platform::PickerView>& pickerView);
    // Searched afresh on each call, so ask again after a display call instead of storing the
    // result.
    std::optional<platform::IndexPath> firmIndexPath() const;
    std::optional<platform::IndexPath> jobIndexPath() const;
    std::optional<platform::IndexPath>
    indexPathForCellItem(const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem) const;

    void didChangeFirstName(const std::string& text) override;
    void didChangeLastName(const std::string& text) override;
    void didBeginEditingCompany() override;
    void didChangeCompany(const std::string& text) override;
    void didEndEditingCompany() override;
    void didBeginEditingJob() override;
    void didChangeTitlePosition(const std::string& text) override;
    void didEndEditingJob() override;
    void didChangeBio(const std::string& text) override;
    void didTriggerChangeCountry() override;
    void didTriggerChangePhoto() override;
    void didSelectInvestorType() override;
    void didSelectInvestorLevel() override;

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    std::shared_ptr<KVBPickerViewManager> pickerViewManager_;
};
