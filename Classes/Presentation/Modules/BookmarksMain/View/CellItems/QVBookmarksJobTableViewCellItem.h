#pragma once

#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksJobBaseTableViewCellItem.h"

// A bookmarked job: its title over its location.
class QVBookmarksJobTableViewCellItem final : public QVBookmarksJobBaseTableViewCellItem {};
