/*
 * Turns one member into table rows and wires their blocks to a receiver of row events. Each block
 * made by the private template binds one method of the input interface to the output. Because the
 * class inherits enable_shared_from_this, a shared_ptr has to own the factory before it can hand
 * out references to itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVAccountEditDataDisplayManagerInput;
class QVAccountEditSelectTableViewCellItem;
class QVAccountEditTextFieldTableViewCellItem;
class QVUser;

// The editor's nine rows from the edited member, each reporting to the data display manager.
class QVAccountEditCellItemsFactory
    : public std::enable_shared_from_this<QVAccountEditCellItemsFactory> {
public:
    using CellItems = std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>;

    // Weak because the display manager implements this interface and reaches this factory through
    // its section factory; a strong pointer back would keep all three alive.
    std::weak_ptr<QVAccountEditDataDisplayManagerInput> output;
    // The display manager finds this row by pointer identity, so this must be the very object
    // placed in the table, not an equal copy.
    std::shared_ptr<QVAccountEditTextFieldTableViewCellItem> firmCellItem;
    std::shared_ptr<QVAccountEditTextFieldTableViewCellItem> jobCellItem;

    CellItems cellItemsFromObjects(const std::shared_ptr<QVUser>& user);
    static std::shared_ptr<QVAccountEditTextFieldTableViewCellItem>
    textFieldItemWithTitleAndValue(const std::string& title,
                                   const std::optional<std::string>& value);
    static std::shared_ptr<QVAccountEditSelectTableViewCellItem>
    selectItemWithTitleAndValueEnabled(const std::string& title,
                                       const std::optional<std::string>& value, bool enabled);

private:
    // A block that reports to the output while the factory lives.
    template <class... Args>
    std::function<void(Args...)>
    reporter(void (QVAccountEditDataDisplayManagerInput::*event)(Args...));
};
