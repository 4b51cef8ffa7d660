/*
 * Declares an interactor that adds only a back-reference to its output.
 */
#pragma once

#include "Classes/Presentation/Modules/Documents/Interactor/QVDocumentsInteractorInput.h"

#include <memory>

class QVDocumentsInteractorOutput;

class QVDocumentsInteractor final : public QVDocumentsInteractorInput {
public:
    /* Weak, because the presenter owns the interactor. */
    std::weak_ptr<QVDocumentsInteractorOutput> output;
};
