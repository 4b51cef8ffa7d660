#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <memory>
#include <string>

class QVFeedObject;
class QVJobsSearchAndHiresTableViewCell;

// A job or search-and-hire row with the row actions. Each kind registers under its own class
// name and says what its second line shows; the height is measured on one shared cell.
class QVJobsSearchAndHiresBaseTableViewCellItem : public QVActionableTableViewCellItem {
public:
    std::shared_ptr<QVFeedObject> object;

    // The item's own class name.
    std::string cellReuseIdentifier() const;

    std::shared_ptr<QVBaseObject> bookmarkObject() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

protected:
    virtual std::string secondLineText() const = 0;
};
