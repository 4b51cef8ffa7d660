/*
 * An interface without callbacks, matching an interactor that has nothing to report.
 */
#pragma once

class QVPeopleSubmoduleInteractorOutput {
public:
    virtual ~QVPeopleSubmoduleInteractorOutput() = default;
};
