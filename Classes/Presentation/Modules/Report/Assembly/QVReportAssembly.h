/*
 * Declares the report module's object graph, with one accessor for each part and the services as
 * the collaborator from outside.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVReportInteractor;
class QVReportPresenter;
class QVReportRouter;
class QVReportState;
class QVReportViewController;
class QVServices;

// Builds the report module around the screen the storyboard makes for "show_report".
class QVReportAssembly final : public QVScreenAssembly {
public:
    // Has to be set before the interactor is wired, because that closure dereferences it to get
    // the opinion service.
    std::shared_ptr<QVServices> services;

    std::shared_ptr<QVReportViewController> viewReportModule();
    std::shared_ptr<QVReportInteractor> interactorReportModule();
    std::shared_ptr<QVReportPresenter> presenterReportModule();
    std::shared_ptr<QVReportRouter> routerReportModule();
    std::shared_ptr<QVReportState> statrReportModule();

protected:
    void declare() override;
};
