/*
 * Receives the people section's events: a selected object, the arrow button and the two carousel
 * swipe directions.
 */
#pragma once

#include <memory>

class QVBaseObject;

class QVPeopleViewOutput {
public:
    virtual ~QVPeopleViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void viewDidPressArrowButton() = 0;
    virtual void didTriggerSwipeRightEvent() = 0;
    virtual void didTriggerSwipeLeftEvent() = 0;
};
