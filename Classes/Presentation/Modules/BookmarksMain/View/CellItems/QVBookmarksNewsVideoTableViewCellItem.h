#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksNewsSimpleTableViewCellItem.h"

#include <functional>

namespace platform {
class Control;
}

// A bookmarked video news item: the news row with a play button over the picture.
class QVBookmarksNewsVideoTableViewCellItem final : public QVBookmarksNewsSimpleTableViewCellItem {
public:
    std::function<void()> playButtonPressedBlock;

    void registerCellForTableView(platform::TableView& tableView) override;
    // A reused cell's button reaches only the row it shows now.
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void playButtonPressed(const std::shared_ptr<platform::Control>& sender);
};
