#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVJobsSearchAndHiresDataDisplayManager;
class QVJobsSearchAndHiresInteractor;
class QVJobsSearchAndHiresPresenter;
class QVJobsSearchAndHiresSectionItemsFactory;

// Every resolution of the presenter builds one new, complete jobs section module whose view and
// interactor report to that presenter.
class QVJobsSearchAndHiresAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVJobsSearchAndHiresDataDisplayManager> viewJobsSearchAndHiresModule();
    std::shared_ptr<QVJobsSearchAndHiresInteractor> interactorJobsSearchAndHiresModule();
    std::shared_ptr<QVJobsSearchAndHiresPresenter> presenterJobsSearchAndHiresModule();
    std::shared_ptr<QVJobsSearchAndHiresSectionItemsFactory>
    sectionItemsFactoryJobsSearchAndHiresModule();

protected:
    void declare() override;
};
