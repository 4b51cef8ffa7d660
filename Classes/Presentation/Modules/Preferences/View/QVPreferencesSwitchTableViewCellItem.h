/*
 * Declares the table item of an on/off setting. It supplies the cell and the height, while the
 * select and deselect blocks that report a change are attached by the factory that makes it.
 */
#pragma once

#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

class QVBoolSetting;

// An on/off setting; the row's selection is the setting's state.
class QVPreferencesSwitchTableViewCellItem final : public KVBTableViewCellItem,
                                                   public QVPreferencesTableViewCellItemProtocol {
public:
    // Gives the row its sentence, the switch's first position and the code by which the row is
    // found.
    std::shared_ptr<QVBoolSetting> setting;

    static std::string cellReuseIdentifier();

    std::shared_ptr<QVSetting> object() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
