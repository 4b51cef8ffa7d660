#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedEventsCellItemsFactory;
class QVFeedEventsDataDisplayManager;
class QVFeedEventsInteractor;
class QVFeedEventsPresenter;
class QVFeedEventsSectionItemsFactory;

// Every resolution of the presenter builds one new, complete events submodule whose view and
// interactor report to that presenter.
class QVFeedEventsAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedEventsDataDisplayManager> viewFeedEventsModule();
    std::shared_ptr<QVFeedEventsInteractor> interactorFeedEventsModule();
    std::shared_ptr<QVFeedEventsPresenter> presenterFeedEventsModule();
    std::shared_ptr<QVFeedEventsSectionItemsFactory> sectionItemsFactoryFeedEventsModule();
    std::shared_ptr<QVFeedEventsCellItemsFactory> cellItemsFactoryFeedEventsModule();

protected:
    void declare() override;
};
