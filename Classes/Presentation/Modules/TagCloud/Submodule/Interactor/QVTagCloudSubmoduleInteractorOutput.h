/*
 * Empty interface the presenter implements so the interactor can point to it.
 */
#pragma once

class QVTagCloudSubmoduleInteractorOutput {
public:
    virtual ~QVTagCloudSubmoduleInteractorOutput() = default;
};
