#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <memory>
#include <optional>
#include <string>

class QVFeedNewsTableViewCell;
class QVFeedObject;

// The base of the bookmark rows: every row is 112 points high, reuses cells only among rows of
// its own item class and carries the six swipe actions; this family shows its item in the feed's
// news cell (title, second line, picture at the right).
class QVBookmarksOtherTableViewCellItem : public QVActionableTableViewCellItem {
public:
    static constexpr double kHeight = 112;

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
    virtual const char* placeholderImageName() const = 0;
    // The second line.
    virtual std::string linkText();
    // Starts the picture's load; the rows with an overlay follow its outcome.
    virtual void loadPictureInCell(QVFeedNewsTableViewCell& cell);
};
