/*
 * Gives the interactor a way back to the presenter that owns it.
 */
#pragma once

#include "Classes/Presentation/Modules/TagCloud/Submodule/Interactor/QVTagCloudSubmoduleInteractorInput.h"

#include <memory>

class QVTagCloudSubmoduleInteractorOutput;

class QVTagCloudSubmoduleInteractor final : public QVTagCloudSubmoduleInteractorInput {
public:
    /* Weak because the presenter holds the interactor strongly; a strong pointer here would keep
       both alive for good. */
    std::weak_ptr<QVTagCloudSubmoduleInteractorOutput> output;
};
