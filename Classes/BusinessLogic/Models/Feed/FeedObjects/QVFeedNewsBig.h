#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"

// The reference of a featured or video news item.
class QVFeedNewsBig : public QVFeedNewsSimple {
public:
    // Defined with the class's registration, so that every user of the class links it.
    ~QVFeedNewsBig() override;
};
