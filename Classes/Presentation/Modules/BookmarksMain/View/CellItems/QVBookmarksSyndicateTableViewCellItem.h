#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksOtherTableViewCellItem.h"

// A bookmarked syndicate: the blue veil over a loaded picture.
class QVBookmarksSyndicateTableViewCellItem final : public QVBookmarksOtherTableViewCellItem {
public:
    void registerCellForTableView(platform::TableView& tableView) override;

protected:
    const char* placeholderImageName() const override { return "iconLoadingSyndicate"; }
    void loadPictureInCell(QVFeedNewsTableViewCell& cell) override;
};
