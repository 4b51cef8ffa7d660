#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The reference of a syndicate.
class QVFeedSyndicate : public QVFeedObject {
public:
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
