#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The syndicate promotion banner of the feed.
class QVFeedSyndicateBanner : public QVFeedObject {
public:
    // Defined with the class's registration, so that every user of the class links it.
    ~QVFeedSyndicateBanner() override;
};
