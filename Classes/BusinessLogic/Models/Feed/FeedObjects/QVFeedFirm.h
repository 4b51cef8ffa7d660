#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

#include <memory>

class QVFirm;

// The reference of a firm: the server also sends its name as "name" and its logo as "avatar".
class QVFeedFirm : public QVModel<QVFeedFirm, QVFeedObject> {
public:
    // The reference of a full firm, carrying every key the two mappings share.
    static std::shared_ptr<QVFeedFirm> createWithFirm(const QVFirm& firm);

    static const ObjectMapping& objectMapping();

    platform::OptionalURL getSearchImageURL() const override { return imageURL; }
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
