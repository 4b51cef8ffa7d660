#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksOtherTableViewCellItem.h"

// A bookmarked news item; without a thumbnail the texts take the whole width.
class QVBookmarksNewsSimpleTableViewCellItem : public QVBookmarksOtherTableViewCellItem {
protected:
    const char* placeholderImageName() const override { return "iconLoadingNewsSimple"; }
    void loadPictureInCell(QVFeedNewsTableViewCell& cell) override;
};
