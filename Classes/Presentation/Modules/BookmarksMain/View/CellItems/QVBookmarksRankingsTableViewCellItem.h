/*
 * Gives ranking bookmarks their own placeholder picture; loading, texts and cell come from the
 * base row.
 */
#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksOtherTableViewCellItem.h"

// A bookmarked ranking list.
class QVBookmarksRankingsTableViewCellItem final : public QVBookmarksOtherTableViewCellItem {
protected:
    const char* placeholderImageName() const override { return "iconLoadingRanking"; }
};
