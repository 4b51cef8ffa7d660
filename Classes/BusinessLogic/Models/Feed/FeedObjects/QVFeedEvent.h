#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The reference of an event.
class QVFeedEvent : public QVFeedObject {
public:
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
