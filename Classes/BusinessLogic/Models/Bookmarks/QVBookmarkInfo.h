#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/JSONView.h"

#include <memory>

// An object's bookmark state; `createdDate` is when it was bookmarked.
class QVBookmarkInfo : public QVModel<QVBookmarkInfo, QVBaseObject> {
public:
    // The id with which the bookmark is removed.
    std::optional<std::string> bookmarkID;
    bool isBookmarked = false;

    static const ObjectMapping& objectMapping();

    // The one state of everything not bookmarked, shared by most objects of a page.
    static const std::shared_ptr<const QVBookmarkInfo>& notBookmarked();
    // notBookmarked() for a JSON object that says no more than that, else none.
    static std::shared_ptr<const QVBookmarkInfo> sharedStateFor(platform::JSONView value);
};
