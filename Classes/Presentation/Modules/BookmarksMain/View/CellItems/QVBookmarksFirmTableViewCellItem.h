/*
 * Gives firm bookmarks their own placeholder picture; texts, height and cell come from the base
 * row.
 */
#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksOtherTableViewCellItem.h"

// A bookmarked firm.
class QVBookmarksFirmTableViewCellItem final : public QVBookmarksOtherTableViewCellItem {
protected:
    const char* placeholderImageName() const override { return "iconLoadingFirm"; }
};
