#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

#include <memory>

class QVNews;

// The reference of a news item.
class QVFeedNewsSimple : public QVModel<QVFeedNewsSimple, QVFeedObject> {
public:
    // The reference of a full news item, carrying every key the two mappings share.
    static std::shared_ptr<QVFeedNewsSimple> createWithNews(const QVNews& news);

    QVSearchCellItemClass getSearchCellItemClass() const override;
};
