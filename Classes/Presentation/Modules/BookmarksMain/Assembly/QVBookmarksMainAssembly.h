#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVBookmarksMainCellItemsFactory;
class QVBookmarksMainDataDisplayManager;
class QVBookmarksMainInteractor;
class QVBookmarksMainPresenter;
class QVBookmarksMainRouter;
class QVBookmarksMainState;
class QVBookmarksMainViewController;
class QVServices;

// Builds the bookmarks tab around the screen the tab bar's storyboard makes: one view controller,
// presenter, interactor, router, display manager, factory and state per resolution.
class QVBookmarksMainAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVBookmarksMainViewController> viewBookmarksMainModule();
    std::shared_ptr<QVBookmarksMainInteractor> interactorBookmarksMainModule();
    std::shared_ptr<QVBookmarksMainPresenter> presenterBookmarksMainModule();
    std::shared_ptr<QVBookmarksMainRouter> routerBookmarksMainModule();
    std::shared_ptr<QVBookmarksMainDataDisplayManager> dataDisplayManagerBookmarksMainModule();
    std::shared_ptr<QVBookmarksMainCellItemsFactory> cellItemsFactoryBookmarksMainModule();
    std::shared_ptr<QVBookmarksMainState> bookmarksMainState();

protected:
    void declare() override;
};
