#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"
#include "Platform/Foundation/QVDate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVRankingItem;

// A ranking list. Its "description" is `about`, so `objectDescription` stays empty.
class QVRanking : public QVModel<QVRanking, QVBaseObject> {
public:
    std::optional<std::string> name;
    std::optional<std::string> about;
    std::optional<std::string> brief;
    std::optional<QVDate> publishDate;
    // The cover.
    platform::OptionalURL imageURL;
    std::optional<std::vector<std::shared_ptr<QVRankingItem>>> items;

    static const ObjectMapping& objectMapping();

    // Its description is the publishing year, in the device's time zone.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
