#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"

#include <memory>

class QVEvent;

// The reference of an event.
class QVFeedEvent : public QVModel<QVFeedEvent, QVFeedObject> {
public:
    // The reference of a full event, carrying every key the two mappings share. Its second line
    // is the start (in English, GMT) and the place: "Mar 5 2017, 06:30 PM at London"; either
    // alone when the other is missing.
    static std::shared_ptr<QVFeedEvent> createWithEvent(const QVEvent& event);

    QVSearchCellItemClass getSearchCellItemClass() const override;
};
