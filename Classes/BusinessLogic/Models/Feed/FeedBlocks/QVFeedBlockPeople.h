#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"

#include <optional>
#include <string>

// A block of people, typed "PROFILE".
class QVFeedBlockPeople : public QVModel<QVFeedBlockPeople, QVFeedBlock>, public QVSearchBlock {
public:
    // The title the People section shows for the block.
    std::optional<std::string> feedTitle;

    static const ObjectMapping& objectMapping();

    // Blocks of the same people under different titles are kept apart too.
    std::optional<std::string> cacheUniqueID() const override;

    std::string getTitle() const override;
    std::optional<std::string> getType() const override { return type; }
    std::vector<std::shared_ptr<QVFeedObject>> getSearchObjects() const override {
        return feedObjects().value_or(FeedObjects::value_type());
    }
};
