/*
 * Types the interactor's link to the presenter, with no callbacks to implement.
 */
#pragma once

class QVFeedNewsSimpleInteractorOutput {
public:
    virtual ~QVFeedNewsSimpleInteractorOutput() = default;
};
