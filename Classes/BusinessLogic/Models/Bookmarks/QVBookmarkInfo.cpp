/*
 * Gives bookmark states their JSON mapping and lets objects that are not bookmarked share one
 * instance instead of each holding its own. The mapping adds the bookmark keys to those of the
 * base object. sharedStateFor decides from the raw JSON, before any object is built, whether
 * notBookmarked can stand in for it.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBookmarkInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("bookmark_id", &QVBookmarkInfo::bookmarkID),
                                           plain("is_bookmarked", &QVBookmarkInfo::isBookmarked),
                                       }));
    return mapping;
}

const std::shared_ptr<const QVBookmarkInfo>& QVBookmarkInfo::notBookmarked() {
    // The shared pointer is itself allocated and never deleted, so the reference stays valid even
    // while other statics are destroyed at exit.
    static const auto& state =
        *new std::shared_ptr<const QVBookmarkInfo>(std::make_shared<const QVBookmarkInfo>());
    return state;
}

std::shared_ptr<const QVBookmarkInfo> QVBookmarkInfo::sharedStateFor(platform::JSONView value) {
    // As the server sends it, or as the state writes itself into copies and archives (id 0).
    bool plain = value.isObject();
    // One field that says more makes the result none: {"is_bookmarked":false,"id":0} and {} share
    // the state, but a "bookmark_id" key, even with null, does not.
    value.forEachField([&](std::string_view key, platform::JSONView field) {
        if (key == "is_bookmarked")
            plain = plain && field.isBoolean() && !field.boolean();
        else
            plain = plain && key == "id" && field.isNumber() && field.number() == 0;
    });
    return plain ? notBookmarked() : nullptr;
}
