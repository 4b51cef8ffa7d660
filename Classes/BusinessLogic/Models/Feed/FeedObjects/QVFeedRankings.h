#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The reference of a ranking list. Its search row is titled with its description.
class QVFeedRankings : public QVModel<QVFeedRankings, QVFeedObject> {
public:
    std::optional<std::string> getSearchTitle() const override { return objectDescription; }
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
