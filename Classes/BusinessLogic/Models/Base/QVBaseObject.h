#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVCacheObject.h"
#include "Classes/BusinessLogic/Models/Base/QVFeedContentCompactProtocol.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/QVDate.h"

#include <memory>
#include <optional>
#include <string>

class QVBookmarkInfo;
class QVShareInfo;

// The fields every server object has. `type` holds the content-kind word the factories choose by.
class QVBaseObject : public QVModel<QVBaseObject, BaseObject>,
                     public QVCacheObject,
                     public QVFeedContentCompactProtocol {
public:
    std::optional<std::string> slug;
    std::optional<std::string> uniqueID;
    std::optional<std::string> type;
    std::optional<QVDate> createdDate;
    std::optional<QVDate> updatedDate;
    // Shared by the objects it describes and never changed in place: a change is a new state.
    std::shared_ptr<const QVBookmarkInfo> bookmarkInfo;
    std::shared_ptr<QVShareInfo> shareInfo;

    static const ObjectMapping& objectMapping();

    std::optional<std::string> cacheUniqueID() const override { return uniqueID; }
    // A new reference carrying only `uniqueID`, `slug` and `type`.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
