#pragma once

#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"

// The plate over recommended people: "Recommended People" until a title is given.
class QVFeedPeoplePlateTableViewCellItem final : public QVFeedBlockPlateTableViewCellItem {
public:
    QVFeedPeoplePlateTableViewCellItem();
};
