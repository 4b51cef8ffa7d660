/*
 * Lets the interactor refer to its presenter through an interface that has no callbacks.
 */
#pragma once

class QVFeedNewsBigInteractorOutput {
public:
    virtual ~QVFeedNewsBigInteractorOutput() = default;
};
