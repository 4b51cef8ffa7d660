/*
 * Declares the assembly of the content pager: the collaborators it draws on and one method for
 * each part it builds. The collaborators must be set before a part is requested, because the
 * injections dereference them without a check.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVContentPagesInteractor;
class QVContentPagesPresenter;
class QVContentPagesRouter;
class QVContentPagesState;
class QVContentPagesViewController;
class QVPageModulesFactoryAssembly;
class QVServices;

// Builds the content pager around the scene the storyboards make for it; every pager is new.
class QVContentPagesAssembly final : public QVScreenAssembly {
public:
    // These three pointers are the ones declare() registers as collaborators.
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVContentPagesViewController> viewContentPagesModule();
    std::shared_ptr<QVContentPagesPresenter> presenterContentPagesModule();
    std::shared_ptr<QVContentPagesInteractor> interactorContentPagesModule();
    std::shared_ptr<QVContentPagesRouter> routerContentPagesModule();
    std::shared_ptr<QVContentPagesState> stateContentPagesModule();

protected:
    void declare() override;
};
