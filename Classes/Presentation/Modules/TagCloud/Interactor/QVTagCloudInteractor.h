/*
 * Holds just a weak link back to the presenter, which owns the interactor.
 */
#pragma once

#include "Classes/Presentation/Modules/TagCloud/Interactor/QVTagCloudInteractorInput.h"

#include <memory>

class QVTagCloudInteractorOutput;

class QVTagCloudInteractor final : public QVTagCloudInteractorInput {
public:
    std::weak_ptr<QVTagCloudInteractorOutput> output;
};
