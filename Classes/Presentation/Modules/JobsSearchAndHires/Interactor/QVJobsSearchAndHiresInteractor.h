/*
 * An interactor whose only content is a weak link to its output, which does not extend the
 * presenter's life.
 */
#pragma once

#include "Classes/Presentation/Modules/JobsSearchAndHires/Interactor/QVJobsSearchAndHiresInteractorInput.h"

#include <memory>

class QVJobsSearchAndHiresInteractorOutput;

class QVJobsSearchAndHiresInteractor final : public QVJobsSearchAndHiresInteractorInput {
public:
    std::weak_ptr<QVJobsSearchAndHiresInteractorOutput> output;
};
