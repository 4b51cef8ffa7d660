/*
 * Empty interface through which the interactor refers to the presenter.
 */
#pragma once

class QVTagCloudInteractorOutput {
public:
    virtual ~QVTagCloudInteractorOutput() = default;
};
