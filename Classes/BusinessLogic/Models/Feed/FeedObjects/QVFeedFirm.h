#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The reference of a firm: the server also sends its name as "name" and its logo as "avatar".
class QVFeedFirm : public QVFeedObject {
public:
    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }

    std::optional<platform::URL> getSearchImageURL() const override { return imageURL; }
    QVSearchCellItemClass getSearchCellItemClass() const override;
};
