#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The reference of a news item.
class QVFeedNewsSimple : public QVFeedObject {
public:
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
