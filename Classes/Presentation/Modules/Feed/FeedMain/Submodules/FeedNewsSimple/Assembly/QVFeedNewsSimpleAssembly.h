#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedNewsSimpleCellItemsFactory;
class QVFeedNewsSimpleDataDisplayManager;
class QVFeedNewsSimpleInteractor;
class QVFeedNewsSimplePresenter;
class QVFeedNewsSimpleSectionItemsFactory;

// Every resolution of the presenter builds one new, complete simple news submodule whose view and
// interactor report to that presenter.
class QVFeedNewsSimpleAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedNewsSimpleDataDisplayManager> viewFeedNewsSimpleModule();
    std::shared_ptr<QVFeedNewsSimpleInteractor> interactorFeedNewsSimpleModule();
    std::shared_ptr<QVFeedNewsSimplePresenter> presenterFeedNewsSimpleModule();
    std::shared_ptr<QVFeedNewsSimpleSectionItemsFactory> sectionItemsFactoryFeedNewsSimpleModule();
    std::shared_ptr<QVFeedNewsSimpleCellItemsFactory> cellItemsFactoryFeedNewsSimpleModule();

protected:
    void declare() override;
};
