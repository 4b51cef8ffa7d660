/*
 * Gives the interactor a type to point back at, which the presenter implements.
 */
#pragma once

class QVInfoInteractorOutput {
public:
    virtual ~QVInfoInteractorOutput() = default;
};
