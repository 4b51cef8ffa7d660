/*
 * Makes one feed block double as a section of search results: the mapping fills the block's
 * references, and the search side reads those same references back.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"

#include <string>

// A block of search-and-hire announcements, typed "SNH".
class QVFeedBlockSearchesAndHires : public QVModel<QVFeedBlockSearchesAndHires, QVFeedBlock>,
                                    public QVSearchBlock {
public:
    static const ObjectMapping& objectMapping();

    std::string getTitle() const override;
    std::optional<std::string> getType() const override { return type; }
    std::vector<std::shared_ptr<QVFeedObject>> getSearchObjects() const override {
        // Returns a copy; missing references and an empty list both come out as an empty vector.
        return feedObjects().value_or(FeedObjects::value_type());
    }
};
