/*
 * Adds only a search cell choice to QVFeedObject; fields and mapping are inherited unchanged.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The reference of a syndicate.
class QVFeedSyndicate : public QVModel<QVFeedSyndicate, QVFeedObject> {
public:
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
