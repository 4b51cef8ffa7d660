#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"

// A block of syndicate promotion banners, typed "PROMO". Never a search block.
class QVFeedBlockSyndicateBanner : public QVModel<QVFeedBlockSyndicateBanner, QVFeedBlock> {
public:
    static const ObjectMapping& objectMapping();
};
