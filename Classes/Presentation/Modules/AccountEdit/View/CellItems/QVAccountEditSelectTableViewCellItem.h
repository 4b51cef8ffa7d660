/*
 * Describes a row whose value is picked on another screen. The host supplies the text and the
 * block and has to update `value` itself after a choice, since nothing here changes it.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditSelectTableViewCellDelegate.h"

#include <functional>

// A titled value chosen elsewhere; tapped only when editable.
class QVAccountEditSelectTableViewCellItem final : public QVAccountEditBaseTableViewCellItem,
                                                   public QVAccountEditSelectTableViewCellDelegate {
public:
    // Off unless the host turns it on. It reaches the select view only through configureCell, so a
    // later change shows once the cell is configured again.
    bool editable = false;
    std::function<void()> didTriggerSelectBlock;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void
    accountEditSelectTableViewCellDidTriggerSelect(QVAccountEditSelectTableViewCell& cell) override;
};
