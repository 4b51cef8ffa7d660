/*
 * An interface without callbacks; the virtual destructor allows deletion through it.
 */
#pragma once

class QVFeedRankingsInteractorOutput {
public:
    virtual ~QVFeedRankingsInteractorOutput() = default;
};
