#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"

// The reference of a featured or video news item.
class QVFeedNewsBig : public QVModel<QVFeedNewsBig, QVFeedNewsSimple> {};
