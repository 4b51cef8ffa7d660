/*
 * Holds the interactor's link to its presenter and adds no operations to its input interface.
 */
#pragma once

#include "Classes/Presentation/Modules/People/Interactor/QVPeopleInteractorInput.h"

#include <memory>

class QVPeopleInteractorOutput;

class QVPeopleInteractor final : public QVPeopleInteractorInput {
public:
    /* Weak because the presenter owns the interactor; a strong pointer back would keep both alive. */
    std::weak_ptr<QVPeopleInteractorOutput> output;
};
