#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

// The syndicate promotion banner of the feed.
class QVFeedSyndicateBanner : public QVModel<QVFeedSyndicateBanner, QVFeedObject> {};
