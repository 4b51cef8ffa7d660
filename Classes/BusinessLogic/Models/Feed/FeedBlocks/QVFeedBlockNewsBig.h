#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"

// A block of featured or video news, typed "FEATURED_NEWS" or "VIDEO_NEWS". Never a search block.
class QVFeedBlockNewsBig : public QVModel<QVFeedBlockNewsBig, QVFeedBlock> {
public:
    static const ObjectMapping& objectMapping();
};
