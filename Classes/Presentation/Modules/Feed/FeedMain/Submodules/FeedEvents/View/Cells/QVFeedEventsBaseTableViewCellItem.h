#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <memory>
#include <string>

class QVFeedEvent;

// The row of one event. Its height is measured on one cell shared by every event row.
class QVFeedEventsBaseTableViewCellItem : public QVActionableTableViewCellItem {
public:
    static constexpr const char* kPlaceholderImageName = "iconLoadingEvent";

    std::shared_ptr<QVFeedEvent> object;

    // The cell class's name.
    static std::string cellReuseIdentifier();
    // "date at place" becomes the date and the place on two lines; any other text stays.
    static std::string datePlaceText(const std::string& additionalInfo);

    std::shared_ptr<QVBaseObject> bookmarkObject() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
