/*
 * Defines the action button row and one subclass for each kind of content. A subclass only
 * supplies its title key; layout, spinner and press handling stay in the base. The protected
 * constructor means that rows are made through a subclass.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Control;
}

// The job page's action button row; its title comes from the kind of content. The spinner's state
// lives here, so it survives the row being dequeued again.
class QVJobContentBaseButtonTableViewCellItem
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVJobContentBaseButtonTableViewCellItem> {
public:
    // With the cell's vertical margins of 8 and 12, this leaves 48 for the button.
    static constexpr double kHeight = 68;

    // Read in configureCell, so changing it does not by itself alter a button already on screen.
    bool loaderEnabled = false;
    std::string title;
    // May be empty; a press then does nothing.
    std::function<void()> buttonPressedBlock;

    // An override must return the same value on every call, or the dequeue would miss the
    // registered cell.
    virtual std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView&) override { return kHeight; }
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void buttonPressed(const std::shared_ptr<platform::Control>& sender);

protected:
    // The localized text of the key, upper-cased.
    explicit QVJobContentBaseButtonTableViewCellItem(const char* titleKey);
};

class QVJobContentJobButtonTableViewCellItem final
    : public QVJobContentBaseButtonTableViewCellItem {
public:
    QVJobContentJobButtonTableViewCellItem() : QVJobContentBaseButtonTableViewCellItem("Apply") {}
};

class QVJobContentSearchButtonTableViewCellItem final
    : public QVJobContentBaseButtonTableViewCellItem {
public:
    QVJobContentSearchButtonTableViewCellItem()
        : QVJobContentBaseButtonTableViewCellItem("View RFP") {}
};

class QVJobContentHireButtonTableViewCellItem final
    : public QVJobContentBaseButtonTableViewCellItem {
public:
    QVJobContentHireButtonTableViewCellItem()
        : QVJobContentBaseButtonTableViewCellItem("View Announcement") {}
};

// Shares its title with the hire row but stays a separate class, which gives it its own reuse
// identifier.
class QVJobContentTerminationButtonTableViewCellItem final
    : public QVJobContentBaseButtonTableViewCellItem {
public:
    QVJobContentTerminationButtonTableViewCellItem()
        : QVJobContentBaseButtonTableViewCellItem("View Announcement") {}
};
