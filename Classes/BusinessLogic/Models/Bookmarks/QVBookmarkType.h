#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// A filter of the bookmarks tab. The tab's own "All bookmarks" filter has no identifier.
class QVBookmarkType : public QVModel<QVBookmarkType, BaseObject> {
public:
    // The label.
    std::optional<std::string> title;
    // The value the bookmarks list is fetched with.
    std::optional<std::string> identifier;

    static const ObjectMapping& objectMapping();
};
