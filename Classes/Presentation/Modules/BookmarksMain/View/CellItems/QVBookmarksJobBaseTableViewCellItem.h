/*
 * Serves as the common row for bookmarks without a picture: it holds the item, hands it to the
 * factory's callbacks and fills the cell, leaving the subtitle to subclasses.
 */
#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <memory>
#include <string>

class QVFeedObject;

// The text-only bookmark rows (jobs, search-and-hire notices), 112 points high.
class QVBookmarksJobBaseTableViewCellItem : public QVActionableTableViewCellItem {
public:
    static constexpr double kHeight = 112;

    // Set after construction; while it is null the row shows empty texts.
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
    // configureCell calls this even when object is null, so an override must check it.
    virtual std::string subtitleText() const;
};
