#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractorInput.h"

#include <memory>

class QVJobService;
class QVSearchAndHireService;

// The job page's interactor: a job or announcement by id, and applying to a job.
class QVJobContentInteractor final : public QVFeedContentBaseInteractor,
                                     public virtual QVJobContentInteractorInput {
public:
    std::shared_ptr<QVJobService> jobService;
    std::shared_ptr<QVSearchAndHireService> searchAndHireService;

    void fetchJobWithID(const std::string& uniqueID) override;
    void fetchSearchAndHireWithID(const std::string& uniqueID) override;
    void applyJobWithID(const std::string& uniqueID) override;
};
