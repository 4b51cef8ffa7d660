/*
 * Fills the interactor's place in the module; it holds only a weak link to the presenter, which
 * owns it.
 */
#pragma once

#include "Classes/Presentation/Modules/Info/Interactor/QVInfoInteractorInput.h"

#include <memory>

class QVInfoInteractorOutput;

class QVInfoInteractor final : public QVInfoInteractorInput {
public:
    std::weak_ptr<QVInfoInteractorOutput> output;
};
