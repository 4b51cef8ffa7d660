/*
 * Holds a text row's settings, its current text and the host's four optional blocks. Settings take
 * effect when the cell is configured, while the blocks are looked up at the moment of each event
 * and can be replaced at any time between events.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCellDelegate.h"

#include <cstddef>
#include <functional>

// A titled one-line text row; typed text is kept in `value`.
class QVAccountEditTextFieldTableViewCellItem final
    : public QVAccountEditBaseTableViewCellItem,
      public QVAccountEditTextFieldTableViewCellDelegate {
public:
    using Block = std::function<void()>;
    using ValueBlock = std::function<void(const std::string& value)>;

    // Affects only the return key; an empty text is still stored and reported.
    bool requiresValue = false;
    // When false the field takes no touches, though its text is still shown.
    bool canEdit = true;
    // The most characters the row takes, as the server bounds it; 0 bounds it not.
    size_t maximumCharacters = 0;
    // Begin and end carry no text; a host that needs it at that point reads `value`.
    Block didBeginEditingBlock;
    // The argument refers to the item's own `value`, so a block that keeps the text must copy it.
    ValueBlock valueChangedBlock;
    ValueBlock returnKeyPressedBlock;
    Block didEndEditingBlock;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void
    accountEditTextFieldTableViewCellDidChangeValueTo(QVAccountEditTextFieldTableViewCell& cell,
                                                      const std::string& newValue) override;
    void accountEditTextFieldTableViewCellDidTriggerReturnKeyWithValue(
        QVAccountEditTextFieldTableViewCell& cell, const std::string& newValue) override;
    void accountEditTextFieldTableViewCellDidBeginEditing(
        QVAccountEditTextFieldTableViewCell& cell) override;
    void accountEditTextFieldTableViewCellDidEndEditing(
        QVAccountEditTextFieldTableViewCell& cell) override;
};
