/*
 * Gives the interactor a type for its listener, without any callbacks.
 */
#pragma once

class QVDocumentsInteractorOutput {
public:
    virtual ~QVDocumentsInteractorOutput() = default;
};
