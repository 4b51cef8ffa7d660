#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"

// A block of syndicate promotion banners, typed "PROMO". Never a search block.
class QVFeedBlockSyndicateBanner : public QVFeedBlock {
public:
    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
