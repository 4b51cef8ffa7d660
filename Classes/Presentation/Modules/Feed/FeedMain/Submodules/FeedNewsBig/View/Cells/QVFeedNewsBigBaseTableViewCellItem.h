#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Control;
}

class QVFeedNewsBig;

// The row of one featured or video news item. Its height is measured on one cell shared by every
// big news row.
class QVFeedNewsBigBaseTableViewCellItem : public QVActionableTableViewCellItem {
public:
    static constexpr const char* kPlaceholderImageName = "iconLoadingNewsBig";

    std::shared_ptr<QVFeedNewsBig> feedNews;
    std::function<void()> playButtonPressedBlock;

    // The cell class's name.
    static std::string cellReuseIdentifier();

    std::shared_ptr<QVBaseObject> bookmarkObject() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void playButtonPressed(const std::shared_ptr<platform::Control>& sender);
};
