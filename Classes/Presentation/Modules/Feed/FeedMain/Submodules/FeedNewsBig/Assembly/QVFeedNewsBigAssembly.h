#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedNewsBigCellItemsFactory;
class QVFeedNewsBigDataDisplayManager;
class QVFeedNewsBigInteractor;
class QVFeedNewsBigPresenter;
class QVFeedNewsBigSectionItemsFactory;

// Every resolution of the presenter builds one new, complete big news submodule whose view and
// interactor report to that presenter.
class QVFeedNewsBigAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedNewsBigDataDisplayManager> viewFeedNewsBigModule();
    std::shared_ptr<QVFeedNewsBigInteractor> interactorFeedNewsBigModule();
    std::shared_ptr<QVFeedNewsBigPresenter> presenterFeedNewsBigModule();
    std::shared_ptr<QVFeedNewsBigSectionItemsFactory> sectionItemsFactoryFeedNewsBigModule();
    std::shared_ptr<QVFeedNewsBigCellItemsFactory> cellItemsFactoryFeedNewsBigModule();

protected:
    void declare() override;
};
