/*
 * Declares the table item of a choice setting, which supplies the row's cell, texts and height.
 * Through object() it also lets the row be found again by the setting's code.
 */
#pragma once

#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

class QVTextSetting;

// A choice setting with its chosen value; a tap opens the value picker.
class QVPreferencesPickerTableViewCellItem final : public KVBTableViewCellItem,
                                                   public QVPreferencesTableViewCellItemProtocol {
public:
    // Shared with the row's select block; a change made in this object shows after the row is
    // configured again.
    std::shared_ptr<QVTextSetting> setting;

    static std::string cellReuseIdentifier();

    std::shared_ptr<QVSetting> object() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
