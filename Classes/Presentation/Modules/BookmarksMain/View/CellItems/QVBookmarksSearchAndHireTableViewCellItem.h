#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksJobBaseTableViewCellItem.h"

// A bookmarked search-and-hire notice: its title over the notice's description.
class QVBookmarksSearchAndHireTableViewCellItem final : public QVBookmarksJobBaseTableViewCellItem {
protected:
    std::string subtitleText() const override {
        return object ? object->objectDescription.value_or("") : "";
    }
};
