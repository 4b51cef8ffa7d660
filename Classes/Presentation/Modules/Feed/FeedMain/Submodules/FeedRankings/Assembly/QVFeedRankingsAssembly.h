#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedRankingsCellItemsFactory;
class QVFeedRankingsDataDisplayManager;
class QVFeedRankingsInteractor;
class QVFeedRankingsPresenter;
class QVFeedRankingsSectionItemsFactory;

// Every resolution of the presenter builds one new, complete rankings submodule whose view and
// interactor report to that presenter.
class QVFeedRankingsAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedRankingsDataDisplayManager> viewFeedRankingsModule();
    std::shared_ptr<QVFeedRankingsInteractor> interactorFeedRankingsModule();
    std::shared_ptr<QVFeedRankingsPresenter> presenterFeedRankingsModule();
    std::shared_ptr<QVFeedRankingsSectionItemsFactory> sectionItemsFactoryFeedRankingsModule();
    std::shared_ptr<QVFeedRankingsCellItemsFactory> cellItemsFactoryFeedRankingsModule();

protected:
    void declare() override;
};
