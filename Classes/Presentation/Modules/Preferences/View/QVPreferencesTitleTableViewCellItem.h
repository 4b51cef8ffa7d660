/*
 * Declares the table item of a section title, which carries the section and answers with a
 * constant height instead of laying a cell out.
 */
#pragma once

#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

class QVSettingsSection;

// A section's 44-point title row.
class QVPreferencesTitleTableViewCellItem final : public KVBTableViewCellItem,
                                                  public QVPreferencesTableViewCellItemProtocol {
public:
    // The title cell centres its line within this height.
    static constexpr double kHeight = 44;

    // A null section, or one without a display name, gives an empty title.
    std::shared_ptr<QVSettingsSection> section;

    static std::string cellReuseIdentifier();

    std::shared_ptr<QVSetting> object() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
