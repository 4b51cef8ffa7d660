#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksOtherTableViewCellItem.h"
#include "Platform/Foundation/DateFormatter.h"

#include <memory>

// A bookmarked event: its date above its place, the event overlay over a loaded picture.
class QVBookmarksEventTableViewCellItem final : public QVBookmarksOtherTableViewCellItem {
public:
    // The calendar year ("yyyy"): the week-numbering year would date late December a year on.
    static constexpr const char* kDateFormat = "MMM d yyyy, h:mma";

    // Made on first use and kept by the row.
    platform::DateFormatter& dateFormatter();

    void registerCellForTableView(platform::TableView& tableView) override;

protected:
    const char* placeholderImageName() const override { return "iconLoadingEvent"; }
    std::string linkText() override;
    void loadPictureInCell(QVFeedNewsTableViewCell& cell) override;

private:
    std::unique_ptr<platform::DateFormatter> dateFormatter_;
};
