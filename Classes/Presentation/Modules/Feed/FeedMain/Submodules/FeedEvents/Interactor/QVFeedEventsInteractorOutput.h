/*
 * Gives the interactor a type for its output without requiring any methods.
 */
#pragma once

class QVFeedEventsInteractorOutput {
public:
    virtual ~QVFeedEventsInteractorOutput() = default;
};
