#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

// An object's bookmark state; `createdDate` is when it was bookmarked.
class QVBookmarkInfo : public QVModel<QVBookmarkInfo, QVBaseObject> {
public:
    // The id with which the bookmark is removed.
    std::optional<std::string> bookmarkID;
    bool isBookmarked = false;

    static const ObjectMapping& objectMapping();
};
