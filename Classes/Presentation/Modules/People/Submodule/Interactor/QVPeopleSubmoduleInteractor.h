/*
 * An interactor without operations, holding just a link to its output.
 */
#pragma once

#include "Classes/Presentation/Modules/People/Submodule/Interactor/QVPeopleSubmoduleInteractorInput.h"

#include <memory>

class QVPeopleSubmoduleInteractorOutput;

class QVPeopleSubmoduleInteractor final : public QVPeopleSubmoduleInteractorInput {
public:
    /* Weak, so the interactor does not keep its output alive. */
    std::weak_ptr<QVPeopleSubmoduleInteractorOutput> output;
};
